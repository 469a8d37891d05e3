// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchHighlighter.h"

#include "widgets/RichTextBox.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace search::screen {

// Marks hits lazily by a generation number. A new query or a new text only swaps the finder,
// raises the number and asks for a repaint; the paint event, caught before the viewport handles
// it, then brings the blocks in view up to date. Each block keeps in its user state the generation
// it was marked for, so one already done costs a single comparison.
SearchHighlighter::SearchHighlighter(widgets::RichTextBox* box) : QObject(box), box_(box) {
    box_->viewport()->installEventFilter(this);
    connect(box_, &widgets::RichTextBox::textSet, this, [this] { markWith(std::nullopt); });
}

void SearchHighlighter::mark(const Query& query) {
    markWith(query.text.isEmpty() ? std::nullopt : std::optional(query.finder()));
}

void SearchHighlighter::markWith(std::optional<text::SubstringFinder> hits) {
    hits_ = std::move(hits);
    // Counts up from 0 while Qt gives a fresh block the state -1, so the blocks of a new text are
    // stale too.
    ++generation_;
    box_->viewport()->update();
}

QTextCharFormat SearchHighlighter::hitFormat() {
    QTextCharFormat format;
    format.setBackground(QColor(0xFF, 0xFF, 0x00));
    return format;
}

bool SearchHighlighter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        markVisibleBlocks();
    }
    // Hands the paint event on, so the viewport draws with the formats just set.
    return QObject::eventFilter(watched, event);
}

void SearchHighlighter::markVisibleBlocks() {
    const QRect area = box_->viewport()->rect();
    const int last = box_->cursorForPosition(area.bottomRight()).block().blockNumber();
    for (QTextBlock block = box_->cursorForPosition(area.topLeft()).block();
         block.isValid() && block.blockNumber() <= last; block = block.next()) {
        if (block.userState() != generation_) {
            markBlock(block);
        }
    }
}

void SearchHighlighter::markBlock(QTextBlock& block) {
    block.setUserState(generation_);
    QList<QTextLayout::FormatRange> hits;
    if (hits_) {
        const QString text = block.text();
        const QTextCharFormat format = hitFormat();
        // Overlapping hits ("aa" in "aaa") are all covered; they merge.
        for (const text::SubstringFinder::Hit& hit : hits_->hits(text)) {
            const auto start = static_cast<int>(hit.start);
            const auto end = static_cast<int>(hit.start + hit.length);
            // Hits at 0 and 1, each 2 long, become one range: 1 <= 0 + 2, and the length grows to
            // max(2, 3 - 0) = 3.
            if (!hits.isEmpty() && start <= hits.last().start + hits.last().length) {
                hits.last().length = std::max(hits.last().length, end - hits.last().start);
            } else {
                hits.append({start, end - start, format});
            }
        }
    }
    QTextLayout* layout = block.layout();
    // With nothing to set or clear, the block needs no new layout.
    if (hits.isEmpty() && layout->formats().isEmpty()) {
        return;
    }
    layout->setFormats(hits);
    box_->document()->markContentsDirty(block.position(), block.length());
}

}  // namespace search::screen
