// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemView;
class QComboBox;

namespace ui::accessibility {

// One entry of a list. Its press or toggle chooses it as a user's click does: in a drop-down's
// list it becomes the drop-down's current entry (the list closes, then the same signals follow),
// in a list of its own it becomes the selected one. A drop-down's entry is selected while it is
// the current one, not while the list view selects it: the pointer moves that on its way over.
class ItemEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // dropDown: the drop-down that opens list, or null.
    ItemEntryAccessible(QAbstractItemView* list, QComboBox* dropDown, int row);

    [[nodiscard]] int row() const { return entry_.row(); }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    void choose();

    QPointer<QAbstractItemView> list_;
    QPointer<QComboBox> dropDown_;  // null for a list of its own
    bool inDropDown_;
    QPersistentModelIndex entry_;
};

}  // namespace ui::accessibility
