// SPDX-License-Identifier: GPL-3.0-or-later
#include "Line.h"

#include <QPainter>

namespace widgets {

// Fills its whole rectangle with one colour and lets mouse events through to what lies beneath it.
Line::Line(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

}  // namespace widgets
