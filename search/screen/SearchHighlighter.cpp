// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchHighlighter.h"

#include "platform/widgets/RichTextBox.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace search::screen {

SearchHighlighter::SearchHighlighter(platform::widgets::RichTextBox* box)
    : QObject(box), box_(box) {
    box_->viewport()->installEventFilter(this);
    connect(box_, &platform::widgets::RichTextBox::textSet, this,
            [this] { setTerm(QString(), platform::text::Compare::Binary); });
}

void SearchHighlighter::setTerm(const QString& term, platform::text::Compare compare) {
    term_ = platform::text::SubstringFinder(term, compare);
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
    if (!term_.what().isEmpty()) {
        const QString text = block.text();
        const QTextCharFormat format = hitFormat();
        const auto length = static_cast<int>(term_.what().size());
        // Every start is tried, so overlapping hits ("aa" in "aaa") are all covered; they merge.
        for (qsizetype from = 0;;) {
            const qsizetype at = term_.position(QStringView(text).sliced(from));
            if (at == 0) {
                break;
            }
            const int start = static_cast<int>(from + at - 1);
            const int end = start + length;
            if (!hits.isEmpty() && start <= hits.last().start + hits.last().length) {
                hits.last().length = end - hits.last().start;
            } else {
                hits.append({start, end - start, format});
            }
            from = start + 1;
        }
    }
    QTextLayout* layout = block.layout();
    if (hits.isEmpty() && layout->formats().isEmpty()) {
        return;
    }
    layout->setFormats(hits);
    box_->document()->markContentsDirty(block.position(), block.length());
}

}  // namespace search::screen
