// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace widgets {
class ProgressBar;
}

namespace ui::accessibility {

// Lets assistive technology read a progress bar's value, maximum and minimum 0 whenever it asks;
// the bar itself decides which moves it tells.
class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(widgets::ProgressBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    [[nodiscard]] widgets::ProgressBar* bar() const;
};

}  // namespace ui::accessibility
