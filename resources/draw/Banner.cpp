// SPDX-License-Identifier: GPL-3.0-or-later
#include "Banner.h"

#include "Canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace draw {

namespace {

// Paints the product name at the left and the version at the right on one baseline, with a thin
// rule filling the space between. Positions are in points on a 709 by 46 layout; the canvas
// carries the scale, so no coordinate here is multiplied by it.
const QColor navy(0x00, 0x00, 0x80);
const QColor blue(0x80, 0x80, 0xff);

}  // namespace

QImage Banner::render(int scale) {
    constexpr int width = 709;
    constexpr int height = 46;
    constexpr double margin = 14;
    constexpr double baseline = 35;
    QImage image = canvas(width, height, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont name(nameFamily());
    name.setPixelSize(36);
    name.setWeight(QFont::Bold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    QFont version(versionFamily());
    version.setPixelSize(19);
    version.setWeight(QFont::DemiBold);

    const QString title = QStringLiteral("Mirvane");
    const QString number = QStringLiteral("v2.0");
    const double titleWidth = QFontMetricsF(name).horizontalAdvance(title);
    const double numberWidth = QFontMetricsF(version).horizontalAdvance(number);

    p.setPen(navy);
    p.setFont(name);
    p.drawText(QPointF(margin, baseline), title);
    p.setFont(version);
    // Starts its own width before the right margin, so it ends at 709 - 14 = 695.
    p.drawText(QPointF(width - margin - numberWidth, baseline), number);

    // A rule on the baseline joins the name to the version.
    const double gap = 12;
    // With a title 150 wide and a number 40 wide, the rule runs from 176 to 643, 12 clear of each.
    p.fillRect(QRectF(margin + titleWidth + gap, baseline - 1,
                      width - 2 * margin - titleWidth - numberWidth - 2 * gap, 1.5),
               blue);
    p.end();
    return image;
}

}  // namespace draw
