// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemEntryAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace ui::accessibility {

// Stands for one row of an item view, found through a persistent index that follows the row as the
// model changes. Every query that touches the list first checks isValid, since the list, the
// drop-down or the row may be gone while assistive technology still holds this object. Whether the
// list belongs to a drop-down decides both how selection is read and how choose acts.
ItemEntryAccessible::ItemEntryAccessible(QAbstractItemView* list, QComboBox* dropDown, int row)
    : list_(list),
      dropDown_(dropDown),
      inDropDown_(dropDown != nullptr),
      entry_(list->model()->index(row, dropDown != nullptr ? dropDown->modelColumn() : 0,
                                  list->rootIndex())) {}

bool ItemEntryAccessible::isValid() const {
    // A destroyed drop-down leaves dropDown_ null, just as a list of its own has it; inDropDown_
    // tells the two apart, and only the first makes the entry invalid.
    return list_ && (dropDown_ || !inDropDown_) && entry_.isValid();
}

QWindow* ItemEntryAccessible::window() const {
    return isValid() ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ItemEntryAccessible::parent() const {
    return isValid() ? QAccessible::queryAccessibleInterface(list_) : nullptr;
}

QString ItemEntryAccessible::text(QAccessible::Text t) const {
    return isValid() && t == QAccessible::Name ? entry_.data(Qt::DisplayRole).toString()
                                               : QString();
}

QRect ItemEntryAccessible::rect() const {
    if (!isValid() || !list_->isVisible()) {
        return {};
    }
    // visualRect answers in viewport coordinates, so the corner is mapped from the viewport and
    // not from the list, whose frame would shift it.
    const QRect shown = list_->visualRect(entry_);
    return {list_->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

QAccessible::State ItemEntryAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    s.selected = inDropDown_ ? dropDown_->currentIndex() == entry_.row()
                             : list_->selectionModel()->isSelected(entry_);
    // The current entry counts as focused only while the list itself has the keyboard focus.
    s.focused = list_->hasFocus() && entry_ == list_->currentIndex();
    s.invisible = !list_->isVisible();
    return s;
}

void* ItemEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList ItemEntryAccessible::actionNames() const {
    return {pressAction(), toggleAction()};
}

void ItemEntryAccessible::doAction(const QString& actionName) {
    if (isValid() && (actionName == pressAction() || actionName == toggleAction())) {
        choose();
    }
}

void ItemEntryAccessible::choose() {
    if (!inDropDown_) {
        // As a click: the entry becomes the current one and, in a single-selection list, the only
        // one selected.
        list_->setCurrentIndex(entry_);
        return;
    }
    // What QComboBox does when the user picks an entry with the mouse or the keyboard.
    QComboBox* dropDown = dropDown_;
    // Taken before the popup closes and the signals run: entry_ follows the model, so a handler
    // that changes the entries could move it or make it invalid.
    const int row = entry_.row();
    dropDown->hidePopup();
    dropDown->setCurrentIndex(row);
    // setCurrentIndex signals only a change of entry; activated is sent even when the user picks
    // the current entry again.
    emit dropDown->activated(row);
    emit dropDown->textActivated(dropDown->itemText(row));
}

}  // namespace ui::accessibility
