// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgWriter.h"

#include <QHash>
#include <QLinearGradient>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <optional>

namespace draw {

namespace {

// Three decimals are far below a pixel at any size an icon is drawn at.
QString number(double value) {
    // Rounding comes first and the 'g' format then drops trailing zeros, so 12.5004 is written as
    // 12.5.
    const double rounded = std::round(value * 1000) / 1000;
    // A small negative value such as -0.0001 rounds to minus zero, which compares equal to 0 and
    // is replaced, so that no "-0" gets into the file.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 12);
}

QString point(QPointF p) {
    return number(p.x()) + u' ' + number(p.y());
}

// Only #rrggbb is written, with no opacity beside it, so a colour that is not fully opaque is
// refused rather than drawn solid.
std::optional<QString> colour(const QColor& colour) {
    if (colour.alpha() != 255)
        return std::nullopt;
    return colour.name(QColor::HexRgb);
}

std::optional<QString> capName(Qt::PenCapStyle cap) {
    switch (cap) {
        case Qt::FlatCap:
            return QStringLiteral("butt");
        case Qt::SquareCap:
            return QStringLiteral("square");
        case Qt::RoundCap:
            return QStringLiteral("round");
        default:
            return std::nullopt;
    }
}

// Mitre joins end in the default too, so a pen that uses one makes add() fail. QPen's own default
// join, bevel, is accepted.
std::optional<QString> joinName(Qt::PenJoinStyle join) {
    switch (join) {
        case Qt::BevelJoin:
            return QStringLiteral("bevel");
        case Qt::RoundJoin:
            return QStringLiteral("round");
        default:
            return std::nullopt;
    }
}

// The SVG path data of path. QPainterPath keeps no mark of a closed subpath, only the line back
// to its start; such a subpath is written closed, so that its stroke joins there rather than
// ending in two caps.
QString pathData(const QPainterPath& path) {
    QString data;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!data.isEmpty())
            data += u' ';
        if (e.isMoveTo()) {
            start = e;
            data += u"M " + point(e);
        } else if (e.isLineTo()) {
            data += u"L " + point(e);
        } else {
            // A cubic curve takes three elements in a QPainterPath: this one is the first control
            // point, the next two are the second control point and the end.
            data += u"C " + point(e) + u' ' + point(path.elementAt(i + 1)) + u' ' +
                    point(path.elementAt(i + 2));
            // This leaves i on the curve's end point, which the test for a closed subpath below
            // compares with the start.
            i += 2;
        }
        const bool ends = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        // Lines from 0,0 to 10,0 and back become "M 0 0 L 10 0 L 0 0 Z". A subpath that is only a
        // move gets no Z, though its point equals its own start.
        if (ends && !e.isMoveTo() && QPointF(path.elementAt(i)) == start)
            data += u" Z";
    }
    return data;
}

// Collects the text of one SVG file. add() appends a path element to the body and, through
// paint(), any new gradient to the definitions; text() puts both into the frame at the end. After
// add() has returned false the document must be dropped: a transform is checked only when its
// element is half written, and a gradient may already have been defined.
class Document {
public:
    // The paint of a brush, defining a gradient when it needs one; none for what SVG is not given.
    std::optional<QString> paint(const QBrush& brush) {
        if (brush.style() == Qt::NoBrush)
            return QStringLiteral("none");
        if (brush.style() == Qt::SolidPattern)
            return colour(brush.color());
        if (brush.style() != Qt::LinearGradientPattern)
            return std::nullopt;
        const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
        // The coordinates are written in user space, which matches only the logical mode. Padding
        // is what SVG does when no spread method is given, and a transform of the brush would be
        // lost.
        if (gradient->coordinateMode() != QGradient::LogicalMode ||
            gradient->spread() != QGradient::PadSpread || !brush.transform().isIdentity())
            return std::nullopt;
        QString stops;
        for (const auto& [offset, stop] : gradient->stops()) {
            const std::optional<QString> stopColour = colour(stop);
            if (!stopColour)
                return std::nullopt;
            stops += u"      <stop offset=\"" + number(offset) + u"\" stop-color=\"" + *stopColour +
                     u"\"/>\n";
        }
        // The text leaves out the id, so that equal gradients give equal keys.
        const QString definition = u"gradientUnits=\"userSpaceOnUse\" x1=\"" +
                                   number(gradient->start().x()) + u"\" y1=\"" +
                                   number(gradient->start().y()) + u"\" x2=\"" +
                                   number(gradient->finalStop().x()) + u"\" y2=\"" +
                                   number(gradient->finalStop().y()) + u"\">\n" + stops;
        // A mirrored shape brings the same gradient again; it is defined once.
        QString& id = gradients_[definition];
        if (id.isEmpty()) {
            // The lookup above has already inserted the empty entry, so the size counts this
            // gradient too and the first one becomes gradient1.
            id = u"gradient" + QString::number(gradients_.size());
            defs_ += u"    <linearGradient id=\"" + id + u"\" " + definition +
                     u"    </linearGradient>\n";
        }
        return u"url(#" + id + u')';
    }

    // The stroke attributes of pen, empty for none; nothing when SVG is not given it.
    static std::optional<QString> stroke(const QPen& pen) {
        // An empty string is a success and adds no attributes, whereas nullopt makes add() fail.
        if (pen.style() == Qt::NoPen)
            return QString();
        const std::optional<QString> paint = colour(pen.color());
        const std::optional<QString> cap = capName(pen.capStyle());
        const std::optional<QString> join = joinName(pen.joinStyle());
        // A cosmetic pen keeps its width under any transform, while the stroke written here is
        // scaled by the shape's transform. Dashes and patterned brushes have no attributes here
        // either.
        if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern ||
            pen.isCosmetic() || !paint || !cap || !join)
            return std::nullopt;
        return u" stroke=\"" + *paint + u"\" stroke-width=\"" + number(pen.widthF()) +
               u"\" stroke-linecap=\"" + *cap + u"\" stroke-linejoin=\"" + *join + u'"';
    }

    bool add(const Shape& shape) {
        const std::optional<QString> fill = paint(shape.fill);
        const std::optional<QString> pen = stroke(shape.pen);
        if (!fill || !pen)
            return false;
        body_ += u"  <path d=\"" + pathData(shape.path) + u"\" fill=\"" + *fill + u'"';
        // SVG fills by the nonzero rule unless told otherwise, while a QPainterPath starts out as
        // odd-even, so that rule has to be spelled out or holes could be filled in.
        if (shape.fill.style() != Qt::NoBrush && shape.path.fillRule() == Qt::OddEvenFill)
            body_ += u" fill-rule=\"evenodd\"";
        body_ += *pen;
        const QTransform& t = shape.transform;
        if (!t.isIdentity()) {
            if (!t.isAffine())
                return false;
            // Qt's order m11, m12, m21, m22, dx, dy is the same as SVG's a to f, so nothing is
            // transposed.
            body_ += u" transform=\"matrix(" + number(t.m11()) + u' ' + number(t.m12()) + u' ' +
                     number(t.m21()) + u' ' + number(t.m22()) + u' ' + number(t.dx()) + u' ' +
                     number(t.dy()) + u")\"";
        }
        body_ += u"/>\n";
        return true;
    }

    // The frame's size serves both as the picture's size and as the extent of the view, so one
    // unit of the design is one pixel at natural size. The top left corner of the frame may lie
    // away from the origin.
    QString text(const QRectF& frame) const {
        QString text =
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            u"<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
            u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            number(frame.width()) + u"\" height=\"" + number(frame.height()) + u"\" viewBox=\"" +
            point(frame.topLeft()) + u' ' + point(QPointF(frame.width(), frame.height())) +
            u"\">\n";
        if (!defs_.isEmpty())
            text += u"  <defs>\n" + defs_ + u"  </defs>\n";
        return text + body_ + u"</svg>\n";
    }

private:
    // The hash is used for lookup only; defs_ keeps the order of first use, so the output does not
    // depend on hash order.
    QHash<QString, QString> gradients_;  // definition to id
    QString defs_;
    QString body_;
};

}  // namespace

bool SvgWriter::write(const QString& path, const QList<Shape>& shapes, const QRectF& frame) {
    Document document;
    // The whole design is converted before the file is opened, so an unsupported shape leaves the
    // disk untouched.
    for (const Shape& shape : shapes) {
        if (!document.add(shape))
            return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result can be ignored here, because QSaveFile remembers a write error and commit() then
    // returns false. An existing file is replaced only when commit() succeeds.
    file.write(document.text(frame).toUtf8());
    return file.commit();
}

}  // namespace draw
