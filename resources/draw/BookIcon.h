// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

#include "Shape.h"

namespace draw {

// The program's emblem: an open book, dark-blue binding and pale-blue pages with lines of text,
// on a transparent square of any size.
class BookIcon {
public:
    static QImage render(int size);

    // The design as drawn at size pixels (small sizes get fewer, bolder lines), in the units of
    // frame().
    static QList<Shape> shapes(int size);
    // The square of the design that the picture shows.
    static QRectF frame();
};

}  // namespace draw
