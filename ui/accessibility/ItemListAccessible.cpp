// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemListAccessible.h"

#include "ItemEntryAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace ui::accessibility {

// Presents an item view as a list whose children are ItemEntryAccessible objects, made when first
// asked for. child registers each with QAccessible and keeps its id by row in entries_; childAt
// and focusChild go through child, so they hand out the same objects. indexOfChild searches those
// ids only, and the destructor deletes what they name. dropDownOf recognises a drop-down's list by
// its place two parents below the combo box, confirmed by comparing it with the combo box's view.
QComboBox* ItemListAccessible::dropDownOf(QObject* object) {
    auto* list = qobject_cast<QAbstractItemView*>(object);
    // The list lies in a popup of the drop-down's own.
    QWidget* popup = list != nullptr ? list->parentWidget() : nullptr;
    auto* dropDown = popup != nullptr ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
    return dropDown != nullptr && dropDown->view() == list ? dropDown : nullptr;
}

ItemListAccessible::ItemListAccessible(QAbstractItemView* list, QComboBox* dropDown)
    : QAccessibleWidget(list, QAccessible::List), dropDown_(dropDown) {}

ItemListAccessible::~ItemListAccessible() {
    // The entries are registered with QAccessible by id and have no QObject whose destruction
    // would remove them, so they are deleted here.
    for (const QAccessible::Id id : std::as_const(entries_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAbstractItemView* ItemListAccessible::list() const {
    return static_cast<QAbstractItemView*>(widget());
}

QAccessibleInterface* ItemListAccessible::parent() const {
    // The drop-down's list is its part, not a part of the popup that holds it.
    return dropDown_ != nullptr ? QAccessible::queryAccessibleInterface(dropDown_)
                                : QAccessibleWidget::parent();
}

int ItemListAccessible::childCount() const {
    // Counts the rows directly under the view's root; a view without a model has none.
    return list()->model() != nullptr ? list()->model()->rowCount(list()->rootIndex()) : 0;
}

QAccessibleInterface* ItemListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (const auto kept = entries_.constFind(index); kept != entries_.constEnd()) {
        auto* entry =
            static_cast<ItemEntryAccessible*>(QAccessible::accessibleInterface(kept.value()));
        // A kept entry may have moved with its row. If a row is inserted above row 2, the entry
        // kept under 2 now reports 3, so it is deleted and a new one made for row 2.
        if (entry != nullptr && entry->isValid() && entry->row() == index) {
            return entry;
        }
        QAccessible::deleteAccessibleInterface(kept.value());
    }
    auto* entry = new ItemEntryAccessible(list(), dropDown_, index);
    entries_.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child) {
            return it.key();
        }
    }
    // An interface that child did not hand out has no index here.
    return -1;
}

QAccessibleInterface* ItemListAccessible::childAt(int x, int y) const {
    // indexAt expects viewport coordinates, while x and y are on the screen; a point over no entry
    // gives an invalid index and so null.
    const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* ItemListAccessible::focusChild() const {
    const QModelIndex current = list()->currentIndex();
    return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

}  // namespace ui::accessibility
