// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>

namespace widgets {

// The plain text box's layout, with each right-to-left paragraph's lines set against the right
// edge: the plain layout orders a paragraph's letters by its own direction but aligns every line
// to the left.
class ParagraphDirectionLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    // Every way to a block's lines (painting, the cursor, hit tests) asks for its rectangle first,
    // once the block is laid out.
    [[nodiscard]] QRectF blockBoundingRect(const QTextBlock& block) const override;
};

}  // namespace widgets
