// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphDirectionLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace platform::widgets {

QRectF ParagraphDirectionLayout::blockBoundingRect(const QTextBlock& block) const {
    const QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (block.isValid() && block.textDirection() == Qt::RightToLeft) {
        QTextLayout* const layout = block.layout();
        const qreal margin = document()->documentMargin();
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            if (line.x() != margin) {
                continue;  // set against the edge since it was laid out
            }
            // The line's right end is where its rightmost cursor stands: its width may also hold
            // a stroke that reaches out past the last letter on the left, as Urdu's final ے does.
            qreal end = line.x();
            for (int at = line.textStart(); at <= line.textStart() + line.textLength(); ++at) {
                end = std::max({end, line.cursorToX(at), line.cursorToX(at, QTextLine::Trailing)});
            }
            line.setPosition(QPointF(line.x() + margin + line.width() - end, line.y()));
        }
    }
    return rect;
}

}  // namespace platform::widgets
