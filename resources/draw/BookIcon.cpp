// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace draw {

namespace {

// The design is laid out on a 256-unit square; the left half is drawn and mirrored for the right.
constexpr double canvas = 256.0;
const QColor navy(0x00, 0x00, 0x80);
const QColor blue(0x80, 0x80, 0xff);
const QColor pale(0xc0, 0xc0, 0xff);

QPointF cubic(QPointF a, QPointF b, QPointF c, QPointF d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// One left-hand leaf: its top and bottom edges run from the outer edge to the spine.
struct Leaf {
    QPointF top[4];
    QPointF bottom[4];

    QPointF at(double along, double down) const {
        const QPointF t = cubic(top[0], top[1], top[2], top[3], along);
        const QPointF b = cubic(bottom[0], bottom[1], bottom[2], bottom[3], along);
        return t + (b - t) * down;
    }

    QPainterPath outline() const {
        QPainterPath path(top[0]);
        path.cubicTo(top[1], top[2], top[3]);
        path.lineTo(bottom[3]);
        path.cubicTo(bottom[2], bottom[1], bottom[0]);
        path.closeSubpath();
        return path;
    }

    Leaf shifted(double dx, double dy) const {
        Leaf leaf = *this;
        for (int i = 0; i < 4; ++i) {
            const double weight = 1.0 - i / 3.0;  // the spine end stays put
            leaf.top[i] += QPointF(dx * weight, dy);
            leaf.bottom[i] += QPointF(dx * weight, dy);
        }
        return leaf;
    }
};

const Leaf page{{{28, 50}, {62, 38}, {104, 42}, {128, 66}},
                {{28, 190}, {62, 178}, {104, 182}, {128, 206}}};

// The left half of the book; the right half is the same mirrored about the spine.
QList<Shape> leftHalf(int size) {
    const double px = canvas / size;  // one device pixel in design units
    const double edge = std::max(4.0, 1.2 * px);

    // Binding: a wider leaf showing under the pages' outer and bottom edges.
    const Leaf cover{{{12, 66}, {50, 52}, {100, 56}, {128, 80}},
                     {{12, 206}, {50, 194}, {100, 200}, {128, 224}}};
    QList<Shape> shapes{{cover.outline(), navy},
                        // The block of pages under the open leaf, seen as a pale edge.
                        {page.shifted(-8, 10).outline(), pale}};

    QLinearGradient shade(page.top[0], page.top[3]);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(0.7, QColor(0xee, 0xee, 0xff));
    shade.setColorAt(1.0, pale);
    shapes.append(
        {page.outline(), shade, QPen(navy, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)});

    // Lines of text follow the curve of the leaf; small sizes get fewer, bolder ones.
    const int lines = size >= 96 ? 9 : 4;
    const double thickness = size >= 96 ? 5.0 : std::max(7.0, 1.1 * px);
    for (int i = 0; i < lines; ++i) {
        const double down = 0.18 + 0.64 * i / (lines - 1);
        QPainterPath line(page.at(0.14, down));
        for (int step = 1; step <= 16; ++step)
            line.lineTo(page.at(0.14 + 0.68 * step / 16, down));
        shapes.append({line, Qt::NoBrush, QPen(blue, thickness, Qt::SolidLine, Qt::RoundCap)});
    }
    return shapes;
}

}  // namespace

QRectF BookIcon::frame() {
    // The book with its ribbon spans 42 to 248 down the design; the square centres it.
    return {0, 17, canvas, canvas};
}

QList<Shape> BookIcon::shapes(int size) {
    // Ribbon bookmark hanging from the foot of the spine, behind the binding.
    QPainterPath ribbon;
    ribbon.addPolygon(QPolygonF{{120, 200}, {136, 200}, {136, 248}, {128, 238}, {120, 248}});
    QList<Shape> shapes{{ribbon, blue}};

    const QTransform mirror(-1, 0, 0, 1, canvas, 0);
    const QList<Shape> half = leftHalf(size);
    shapes += half;
    for (Shape shape : half) {
        shape.transform = mirror;
        shapes.append(shape);
    }

    // The gutter where the two leaves meet. It lies on the mirror line; drawing it mirrored, over
    // the right half, keeps the antialiasing of the pictures as they were first drawn.
    QPainterPath gutter(QPointF(128, 66));
    gutter.lineTo(128, 206);
    shapes.append({gutter, Qt::NoBrush,
                   QPen(navy, std::max(4.0, 1.2 * canvas / size), Qt::SolidLine, Qt::RoundCap),
                   mirror});
    return shapes;
}

QImage BookIcon::render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square = frame();
    p.scale(size / square.width(), size / square.height());
    p.translate(-square.topLeft());
    for (const Shape& shape : shapes(size)) {
        p.save();
        p.setTransform(shape.transform, true);
        p.setBrush(shape.fill);
        p.setPen(shape.pen);
        p.drawPath(shape.path);
        p.restore();
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace draw
