// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class QComboBox;

namespace ui::accessibility {

// A drop-down list as assistive technology sees it: named, valued by its current entry, holding
// its list, opened and closed by its actions; and labelled by a control Qt would not find itself.
// Its current entry is also its text: Qt 6.4 offers no selection interface through which a screen
// reader would find the entry, so it reads the text instead, and hears each change of it.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(QComboBox* dropDown);

    // Tells assistive technology of every change of dropDown's current entry, as a change of its
    // text, whatever made it.
    static void tellChanges(QComboBox* dropDown);

    // Reports label, a control that is not a QLabel beside it (an option button's caption), as
    // labelling dropDown.
    static void setLabel(QComboBox* dropDown, QWidget* label);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The current entry as a read-only text, with no caret, and selected whole, as the chosen entry
    // of a list is: a screen reader speaks a changed text only when it can tell why it changed,
    // and an insertion that is the selection is one it speaks.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override;
    void selection(int, int* startOffset, int* endOffset) const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    [[nodiscard]] QComboBox* dropDown() const;
};

}  // namespace ui::accessibility
