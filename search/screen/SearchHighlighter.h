// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/Query.h"
#include "text/SubstringFinder.h"

#include <QObject>
#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextBlock;

namespace widgets {
class RichTextBox;
}

namespace search::screen {

// Marks every hit of a search in a results box, as formatting only: the box's text
// stays exactly as set. A result can hold thousands of hits, so a block is only marked when it is
// about to be painted; every block the user scrolls to is marked before it shows.
class SearchHighlighter : public QObject {
    Q_OBJECT

public:
    explicit SearchHighlighter(widgets::RichTextBox* box);

    // Marks the hits of query, as the search found them, in the text the box now holds; an empty
    // text marks nothing. Setting a new text in the box drops the marks.
    void mark(const Query& query);

    // How a hit looks: a background only, so no line wraps differently.
    [[nodiscard]] static QTextCharFormat hitFormat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markWith(std::optional<text::SubstringFinder> hits);
    void markVisibleBlocks();
    void markBlock(QTextBlock& block);

    widgets::RichTextBox* box_;
    // What finds the hits to mark; none while there is nothing to mark.
    std::optional<text::SubstringFinder> hits_;
    // Blocks whose user state equals this are marked for the current hits and text.
    int generation_ = 0;
};

}  // namespace search::screen
