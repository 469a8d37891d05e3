// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphDirectionLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace platform::widgets {

QRectF ParagraphDirectionLayout::blockBoundingRect(const QTextBlock& block) const {
    const QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (block.isValid() && block.textDirection() == Qt::RightToLeft) {
        QTextLayout* const layout = block.layout();
        const qreal margin = document()->documentMargin();
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            const qreal right = margin + line.width() - line.naturalTextWidth();
            if (line.x() != right) {
                line.setPosition(QPointF(right, line.y()));
            }
        }
    }
    return rect;
}

}  // namespace platform::widgets
