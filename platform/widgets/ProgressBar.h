// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>
#include <QTimer>

namespace platform::widgets {

// A progress bar whose value and maximum are single-precision floats; the minimum stays 0.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    [[nodiscard]] float value() const { return value_; }
    [[nodiscard]] float max() const { return max_; }
    void setValue(float value);
    void setMax(float max);

private:
    void refresh();
    void showLatest();

    QTimer frame_;

    float value_ = 0;
    float max_ = 100;
};

}  // namespace platform::widgets
