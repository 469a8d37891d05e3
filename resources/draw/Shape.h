// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <utility>

namespace draw {

// One outline of a vector design, filled with its brush and then stroked with its pen, drawn
// through its own transform. A design is a list of them in painting order, so that the same list
// can be painted on a picture and written out as vector paths.
struct Shape {
    Shape(QPainterPath path, QBrush fill, QPen pen = Qt::NoPen, QTransform transform = {})
        : path(std::move(path)), fill(std::move(fill)), pen(std::move(pen)), transform(transform) {}

    QPainterPath path;
    QBrush fill;
    QPen pen;
    QTransform transform;
};

}  // namespace draw
