// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressBar.h"

#include "platform/RuntimeError.h"

#include <cmath>

namespace platform::widgets {

namespace {

// About one screen frame: a bar moved more often than this shows no more, it only paints more.
constexpr int kFrameMilliseconds = 16;

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMilliseconds);
    connect(&frame_, &QTimer::timeout, this, &ProgressBar::showLatest);
    showLatest();
}

void ProgressBar::setValue(float value) {
    if (value < 0 || value > max_) {
        throw RuntimeError(QStringLiteral("Invalid property value"));
    }
    value_ = value;
    refresh();
}

void ProgressBar::setMax(float max) {
    if (max <= 0) {
        throw RuntimeError(QStringLiteral("Invalid property value"));
    }
    max_ = max;
    value_ = std::min(value_, max_);
    refresh();
}

void ProgressBar::refresh() {
    // A scan moves the bar once per record and lets events run every 100 records; showing each
    // move would paint the bar at every one of those yields. The bar takes the latest value once
    // per frame instead, when events next run.
    if (!frame_.isActive()) {
        frame_.start();
    }
}

void ProgressBar::showLatest() {
    QProgressBar::setRange(0, static_cast<int>(std::lround(max_)));
    QProgressBar::setValue(static_cast<int>(std::lround(value_)));
}

}  // namespace platform::widgets
