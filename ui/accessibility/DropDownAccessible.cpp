// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropDownAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>

namespace ui::accessibility {

namespace {

// Adds a text interface, a label relation and open and close actions to Qt's accessible view of a
// combo box. The answers are read from the combo box at each query, so the view holds no copy that
// could grow stale. What outlasts a view sits on the combo box itself: setLabel stores the label
// there as a dynamic property under this name, which relations reads back, and tellChanges hangs a
// connection on it.
constexpr char kLabelProperty[] = "mirvane_label";

}  // namespace

DropDownAccessible::DropDownAccessible(QComboBox* dropDown)
    : QAccessibleWidget(dropDown, QAccessible::ComboBox) {}

void DropDownAccessible::setLabel(QComboBox* dropDown, QWidget* label) {
    // The QPointer turns null when the label is destroyed, and relations then leaves the label
    // out.
    dropDown->setProperty(kLabelProperty, QVariant::fromValue(QPointer<QWidget>(label)));
}

void DropDownAccessible::tellChanges(QComboBox* dropDown) {
    // The handler keeps the last text, because the signal carries only the new one. It starts
    // empty: changes to "One" and then "Two" are told as "" to "One", then "One" to "Two". Each
    // call adds a connection, so call this once for a drop-down.
    QObject::connect(dropDown, &QComboBox::currentTextChanged, dropDown,
                     [dropDown, before = QString()](const QString& now) mutable {
                         QAccessibleTextUpdateEvent update(dropDown, 0, before, now);
                         QAccessible::updateAccessibility(&update);
                         before = now;
                     });
}

QComboBox* DropDownAccessible::dropDown() const {
    return static_cast<QComboBox*>(widget());
}

int DropDownAccessible::childCount() const {
    return 1;
}

QAccessibleInterface* DropDownAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(dropDown()->view()) : nullptr;
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == dropDown()->view() ? 0 : -1;
}

QAccessibleInterface* DropDownAccessible::childAt(int, int) const {
    // The list is a window of its own, not a part of the closed drop-down.
    return nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> DropDownAccessible::relations(
    QAccessible::Relation match) const {
    // Qt's own relations are kept; the stored label is added only when the caller's mask asks for
    // labels.
    auto found = QAccessibleWidget::relations(match);
    const auto label = dropDown()->property(kLabelProperty).value<QPointer<QWidget>>();
    if ((match & QAccessible::Label) && label) {
        found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    }
    return found;
}

QString DropDownAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return dropDown()->currentText();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State DropDownAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.hasPopup = true;
    // The view lies in the popup, so it is visible only while the list is open.
    s.expanded = dropDown()->view()->isVisible();
    return s;
}

QStringList DropDownAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
}

void DropDownAccessible::doAction(const QString& actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // Both actions toggle: the same action that opens the list closes it again.
        if (dropDown()->view()->isVisible()) {
            dropDown()->hidePopup();
        } else {
            dropDown()->showPopup();
        }
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

void* DropDownAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast adjusts the pointer to the text interface's subobject, since the caller gets a
        // bare void pointer and cannot do so.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString DropDownAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 2 and 5 on "Genesis" give mid(2, 3), which is "nes".
    return dropDown()->currentText().mid(startOffset, endOffset - startOffset);
}

int DropDownAccessible::characterCount() const {
    return static_cast<int>(dropDown()->currentText().size());
}

int DropDownAccessible::selectionCount() const {
    // An empty entry reports no selection; otherwise the one selection runs from 0 to
    // characterCount().
    return characterCount() > 0 ? 1 : 0;
}

void DropDownAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
}

QString DropDownAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, over one run that spans the whole text.
    return {};
}

}  // namespace ui::accessibility
