// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>
#include <QTimer>

namespace widgets {

// A progress bar whose value and maximum are single-precision floats; the minimum stays 0. It
// draws and tells its value itself, so that a screen reader hears it move during a scan but not
// its return to 0, nor a move under a box, which speaks for the scan.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    [[nodiscard]] float value() const { return value_; }
    [[nodiscard]] float max() const { return max_; }
    void setValue(float value);
    void setMax(float max);

protected:
    void initStyleOption(QStyleOptionProgressBar* option) const override;

private:
    void refresh();
    void showLatest();

    QTimer frame_;

    float value_ = 0;
    float max_ = 100;
    int shownValue_ = 0;
    int shownMax_ = 100;
};

}  // namespace widgets
