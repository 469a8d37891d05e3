// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintedHits.h"

#include "search/screen/SearchHighlighter.h"
#include "widgets/RichTextBox.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace bench {

namespace {

// The hit must fit inside one single range: two adjoining ranges that cover it only together do
// not count. A hit at 4 of length 3 passes with a range of start 4 and length 3 (7 <= 7), and
// fails with one of length 2.
bool covered(const QTextLayout& layout, qsizetype start, qsizetype length) {
    const QList<QTextLayout::FormatRange> ranges = layout.formats();
    return std::any_of(ranges.cbegin(), ranges.cend(), [&](const QTextLayout::FormatRange& r) {
        return r.start <= start && start + length <= r.start + r.length;
    });
}

// The comparison takes in all 32 bits, alpha too, so the image must hold 32-bit pixels, as the
// cast of each line also assumes.
qsizetype pixelsOf(const QImage& image, QRgb colour) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += std::count_if(line, line + image.width(), [&](QRgb p) { return p == colour; });
    }
    return count;
}

}  // namespace

QString checkPaintedHits(widgets::RichTextBox& box, const QString& term, Qt::CaseSensitivity cs) {
    const QRect area = box.viewport()->rect();
    const int last = box.cursorForPosition(area.bottomRight()).block().blockNumber();
    int hits = 0;
    for (QTextBlock block = box.cursorForPosition(area.topLeft()).block();
         block.isValid() && block.blockNumber() <= last; block = block.next()) {
        const QString text = block.text();
        // Going on from at + 1 rather than from the end of the hit checks overlapping occurrences
        // too: "aa" in "aaa" is looked at at 0 and at 1.
        for (qsizetype at = text.indexOf(term, 0, cs); at >= 0;
             at = text.indexOf(term, at + 1, cs)) {
            if (!covered(*block.layout(), at, term.size())) {
                return QStringLiteral("hit %1 of block %2 is not highlighted")
                    .arg(at)
                    .arg(block.blockNumber());
            }
            ++hits;
        }
    }
    // Without a hit the loop has checked nothing, which must not pass for a right result.
    if (hits == 0) {
        return QStringLiteral("no hit on view");
    }
    // RGB32 pixels have an alpha of 0xFF, as has the value of QColor::rgb(), so equal colours
    // compare equal.
    const QImage shot = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb hitColour =
        search::screen::SearchHighlighter::hitFormat().background().color().rgb();
    // The layout's ranges tell only what is to be drawn; a pixel of the colour shows that it was.
    if (pixelsOf(shot, hitColour) == 0) {
        return QStringLiteral("no highlight on screen");
    }
    return {};
}

}  // namespace bench
