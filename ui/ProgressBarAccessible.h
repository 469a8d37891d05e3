// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace platform::widgets {
class ProgressBar;
}

namespace ui {

// Lets assistive technology read a progress bar's value, maximum and minimum 0 whenever it asks;
// the bar itself decides which moves it tells.
class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(platform::widgets::ProgressBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    [[nodiscard]] platform::widgets::ProgressBar* bar() const;
};

}  // namespace ui
