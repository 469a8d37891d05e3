// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenAccessible.h"

#include "ui/FocusMark.h"
#include "widgets/Line.h"
#include "widgets/Shape.h"

namespace ui::accessibility {

namespace {

// Presents a screen's direct child widgets to assistive technology, leaving out separate windows
// and anything that decorative() recognises by its class. The count, the lookup by index and the
// reverse lookup each rebuild the same filtered list, so their indexes agree while the screen's
// children stay unchanged.
bool decorative(const QWidget* widget) {
    return qobject_cast<const widgets::Shape*>(widget) != nullptr ||
           qobject_cast<const widgets::Line*>(widget) != nullptr ||
           qobject_cast<const FocusMark*>(widget) != nullptr;
}

}  // namespace

ScreenAccessible::ScreenAccessible(QWidget* screen)
    : QAccessibleWidget(screen, QAccessible::Window) {}

QList<QWidget*> ScreenAccessible::listedChildren() const {
    QList<QWidget*> listed;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !decorative(child)) {
            listed << child;
        }
    }
    return listed;
}

int ScreenAccessible::childCount() const {
    return static_cast<int>(listedChildren().size());
}

QAccessibleInterface* ScreenAccessible::child(int index) const {
    const QList<QWidget*> listed = listedChildren();
    return index >= 0 && index < listed.size()
               ? QAccessible::queryAccessibleInterface(listed[index])
               : nullptr;
}

// A decorative child or an object that is no widget gives -1. With a button, a line and a box, the
// box has index 1.
int ScreenAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr
               ? static_cast<int>(listedChildren().indexOf(qobject_cast<QWidget*>(child->object())))
               : -1;
}

}  // namespace ui::accessibility
