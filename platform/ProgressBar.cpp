#include "ProgressBar.h"

#include "RuntimeError.h"

#include <cmath>

namespace platform {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    refresh();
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
    // QProgressBar repaints at once on a visible change; a scan moves the bar once per record, so
    // defer the paint to the next time events run (the scan's yields).
    setUpdatesEnabled(false);
    QProgressBar::setRange(0, static_cast<int>(std::lround(max_)));
    QProgressBar::setValue(static_cast<int>(std::lround(value_)));
    setUpdatesEnabled(true);
}

}  // namespace platform
