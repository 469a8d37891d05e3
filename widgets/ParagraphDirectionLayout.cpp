// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphDirectionLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace widgets {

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
            // By the letters' advances, not the ink: a stroke may reach out past the last letter
            // on the left, as Urdu's final ے does, and the line would then stop short of the edge.
            line.setPosition(QPointF(margin + line.width() - line.horizontalAdvance(), line.y()));
        }
    }
    return rect;
}

}  // namespace widgets
