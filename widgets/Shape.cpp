// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include <QPainter>

namespace widgets {

Shape::Shape(Form form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void Shape::setBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, form_ == Form::RoundedRectangle);
    painter.setPen(QPen(border_, 1));
    // A brush made from an invalid colour would still be solid, so the unfilled case needs
    // NoBrush.
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    // The pen straddles the path, so half a pixel of inset keeps the whole border inside the
    // widget: at width 100 the box spans 0.5 to 99.5 and the stroke 0 to 100.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (form_ == Form::RoundedRectangle) {
        const qreal radius = box.height() / 4;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
}

}  // namespace widgets
