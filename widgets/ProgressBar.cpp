// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressBar.h"

#include "platform/RuntimeError.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleOptionProgressBar>

#include <cmath>

namespace widgets {

namespace {

// About one screen frame: a bar moved more often than this shows no more, it only paints more.
constexpr int kFrameMilliseconds = 16;

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMilliseconds);
    connect(&frame_, &QTimer::timeout, this, &ProgressBar::showLatest);
}

void ProgressBar::setValue(float value) {
    if (value < 0 || value > max_) {
        throw platform::RuntimeError(QStringLiteral("Invalid property value"));
    }
    value_ = value;
    refresh();
}

void ProgressBar::setMax(float max) {
    if (max <= 0) {
        throw platform::RuntimeError(QStringLiteral("Invalid property value"));
    }
    max_ = max;
    value_ = std::min(value_, max_);
    refresh();
}

void ProgressBar::initStyleOption(QStyleOptionProgressBar* option) const {
    QProgressBar::initStyleOption(option);
    option->minimum = 0;
    option->maximum = shownMax_;
    option->progress = shownValue_;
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
    const int value = static_cast<int>(std::lround(value_));
    const int max = static_cast<int>(std::lround(max_));
    if (value == shownValue_ && max == shownMax_) {
        return;
    }
    shownValue_ = value;
    shownMax_ = max;
    update();
    // Qt's own bar would tell every move; but the return to 0 only says that a search is over,
    // and while a box is open, the box is what a reader should hear.
    if (isVisible() && value != 0 && QApplication::activeModalWidget() == nullptr) {
        QAccessibleValueChangeEvent moved(this, value_);
        QAccessible::updateAccessibility(&moved);
    }
}

}  // namespace widgets
