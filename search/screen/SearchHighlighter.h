// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SubstringFinder.h"
#include "platform/Text.h"

#include <QObject>
#include <QString>
#include <QTextCharFormat>

class QTextBlock;

namespace platform::widgets {
class RichTextBox;
}

namespace search::screen {

// Marks every occurrence of the search text in a results box, as formatting only: the box's text
// stays exactly as set. A result can hold thousands of hits, so a block is only marked when it is
// about to be painted; every block the user scrolls to is marked before it shows.
class SearchHighlighter : public QObject {
    Q_OBJECT

public:
    explicit SearchHighlighter(platform::widgets::RichTextBox* box);

    // Marks term in the text the box now holds, with the search's own comparison; an empty term
    // marks nothing. Setting a new text in the box drops the term.
    void setTerm(const QString& term, platform::text::Compare compare);

    // How a hit looks: a background only, so no line wraps differently.
    [[nodiscard]] static QTextCharFormat hitFormat();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markVisibleBlocks();
    void markBlock(QTextBlock& block);

    platform::widgets::RichTextBox* box_;
    platform::text::SubstringFinder term_{QString(), platform::text::Compare::Binary};
    // Blocks whose user state equals this are marked for the current term and text.
    int generation_ = 0;
};

}  // namespace search::screen
