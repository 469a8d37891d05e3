// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;
class QComboBox;

namespace ui::accessibility {

// A list of entries as assistive technology sees it, each of which can be chosen through its
// actions: the list a drop-down opens (whose entries Qt lets no one choose on the desktop), or a
// list of its own (for which Qt reports no label).
class ItemListAccessible : public QAccessibleWidget {
public:
    // The drop-down whose list object is, or null.
    static QComboBox* dropDownOf(QObject* object);

    // dropDown: the drop-down that opens list, or null for a list of its own.
    ItemListAccessible(QAbstractItemView* list, QComboBox* dropDown);
    ~ItemListAccessible() override;
    Q_DISABLE_COPY_MOVE(ItemListAccessible)

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    [[nodiscard]] QAbstractItemView* list() const;

    QComboBox* dropDown_;  // not owned; owns the list
    // The entries' interfaces by row, each made once and kept for as long as this one, so that
    // assistive technology meets the same entry again.
    mutable QHash<int, QAccessible::Id> entries_;
};

}  // namespace ui::accessibility
