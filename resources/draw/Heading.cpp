// SPDX-License-Identifier: GPL-3.0-or-later
#include "Heading.h"

#include "Canvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace draw {

namespace {

// Draws a line of Arabic script as a filled outline, with a two-tone lozenge in the margin at each
// end. The layout is in fixed 268 by 47 coordinates; scale goes only to canvas().
const QColor navy(0x00, 0x00, 0x80);
const QColor blue(0x80, 0x80, 0xff);

// A small lozenge that closes the line of script on either side.
void drawLozenge(QPainter& p, QPointF centre, double radius) {
    // Top, right, bottom, left: radius 7 gives 14 high by 8.4 wide.
    const QPolygonF outer{centre + QPointF(0, -radius), centre + QPointF(radius * 0.6, 0),
                          centre + QPointF(0, radius), centre + QPointF(-radius * 0.6, 0)};
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawPolygon(outer);
    p.setBrush(blue);
    const double inner = radius * 0.45;
    p.drawPolygon(QPolygonF{centre + QPointF(0, -inner), centre + QPointF(inner * 0.6, 0),
                            centre + QPointF(0, inner), centre + QPointF(-inner * 0.6, 0)});
}

}  // namespace

QImage Heading::render(int scale) {
    constexpr int width = 268;
    constexpr int height = 47;
    QImage image = canvas(width, height, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QFont font(fontFamily());
    font.setPixelSize(100);
    font.setWeight(QFont::Bold);
    QPainterPath script;
    script.addText(0, 0, font, QStringLiteral(u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ"));

    // Scale the drawn outline, not the font, so the script fills its box whatever the metrics.
    const QRectF box(24, 3, width - 48, height - 6);
    const QRectF bounds = script.boundingRect();
    // The smaller ratio keeps the proportions without overflow: an outline of 1100 by 100 in the
    // 220 by 41 box gets min(0.2, 0.41) = 0.2.
    const double fit = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform place;
    // QTransform applies the last call first: the outline's centre moves to the origin, is scaled
    // there, then lands on the box's centre.
    place.translate(box.center().x(), box.center().y());
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());
    p.fillPath(place.map(script), navy);

    // Spans x 6.8 to 15.2, clear of the script's box at 24.
    drawLozenge(p, QPointF(11, height / 2.0), 7);
    drawLozenge(p, QPointF(width - 11, height / 2.0), 7);
    p.end();
    return image;
}

}  // namespace draw
