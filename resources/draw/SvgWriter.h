// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include "Shape.h"

namespace draw {

// Writes a vector design as an SVG file whose view is frame, one path element for each shape.
// Takes plain colours and linear gradients, solid pens or none; fails on anything else.
class SvgWriter {
public:
    static bool write(const QString& path, const QList<Shape>& shapes, const QRectF& frame);
};

}  // namespace draw
