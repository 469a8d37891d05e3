// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressBarAccessible.h"

#include "widgets/ProgressBar.h"

namespace ui::accessibility {

// Hands a progress bar's numbers to assistive technology as doubles, read from the bar at each
// query, so nothing here needs refreshing when it moves. The value interface is reached through
// interface_cast, and writes through it are ignored.
ProgressBarAccessible::ProgressBarAccessible(widgets::ProgressBar* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

widgets::ProgressBar* ProgressBarAccessible::bar() const {
    return static_cast<widgets::ProgressBar*>(widget());
}

void* ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The void pointer must already point at the value interface's part of this object.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant ProgressBarAccessible::currentValue() const {
    return static_cast<double>(bar()->value());
}

void ProgressBarAccessible::setCurrentValue(const QVariant&) {
    // Only a search moves the bar.
}

QVariant ProgressBarAccessible::maximumValue() const {
    return static_cast<double>(bar()->max());
}

QVariant ProgressBarAccessible::minimumValue() const {
    return 0.0;
}

QVariant ProgressBarAccessible::minimumStepSize() const {
    return 0.0;
}

}  // namespace ui::accessibility
