// SPDX-License-Identifier: GPL-3.0-or-later
#include "RichTextBox.h"

#include "ParagraphDirectionLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>

namespace widgets {

namespace {

// The text edit lays out a whole paragraph at once: a record of megabytes without a line break
// would take seconds and gigabytes to show. Longer paragraphs are shown broken at a space (or, in
// a run without spaces, anywhere) into pieces of at most this length; text() is not touched.
constexpr qsizetype kLongestShownParagraph = 8192;

QString shownText(QStringView text) {
    // Written through a pointer: QString::append(QChar) is a call per character, several times the
    // cost of the scan that found the text.
    QString shown(text.size() + text.size() / kLongestShownParagraph + 1, Qt::Uninitialized);
    QChar* const begin = shown.data();
    QChar* out = begin;
    qsizetype paragraph = 0;  // where the current paragraph starts in shown
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r') {
            c = u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        }
        const qsizetype length = out - begin;
        if (c != u'\n' && length - paragraph >= kLongestShownParagraph) {
            const qsizetype space =
                QStringView(begin + paragraph, length - paragraph).lastIndexOf(u' ');
            if (space > 0) {
                begin[paragraph + space] = u'\n';
                paragraph += space + 1;
            } else {
                *out++ = u'\n';
                paragraph = out - begin;
            }
        }
        *out++ = c;
        if (c == u'\n') {
            paragraph = out - begin;
        }
    }
    shown.truncate(out - begin);
    return shown;
}

// Taking in a paragraph costs the document a few microseconds, and more the more it holds: a
// large text goes in by parts, at once only the paragraphs that fill the box, each of the other
// parts (a few milliseconds' work) whenever events next run.
constexpr qsizetype kPartLength = 256 * 1024;

bool isBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Where the part of text from start ends: just after a line break, CR LF kept together, or at the
// end. Every paragraph in the document is then whole, each part is shown as it would be within the
// whole text, and the next part goes into the empty paragraph that ends the document, leaving
// those laid out as they are.
qsizetype partEnd(const QString& text, qsizetype start, qsizetype length) {
    qsizetype end = std::max(start + length - 1, start);
    while (end < text.size() && !isBreak(text[end])) {
        ++end;
    }
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
        text[end + 1] == u'\n') {
        ++end;
    }
    return std::min(end + 1, text.size());
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WordWrap);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    // Each paragraph takes the direction of its first letter, so a verse in a right-to-left script
    // reads from the right, its key before it, while the screen itself stays left to right.
    document()->setDocumentLayout(new ParagraphDirectionLayout(document()));
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    document()->setDefaultTextOption(option);
    filling_.setSingleShot(true);
    filling_.setInterval(0);
    connect(&filling_, &QTimer::timeout, this, &RichTextBox::appendNextPart);
}

void RichTextBox::setText(const QString& text) {
    text_ = text;
    // The document keeps paragraphs, not line-break characters: show CR LF, CR and LF each as one
    // break, while text() still answers with the exact characters.
    filling_.stop();
    shownUpTo_ = partEnd(text_, 0, 1);
    setPlainText(shownText(QStringView(text_).first(shownUpTo_)));
    fillShownArea();
    continueFilling();
    emit textSet();
}

// Takes in one paragraph at a time until the box's height is full: the box lays out the
// paragraphs at the end of what it holds, and these are then the ones it shows. Laying out a line
// of Arabic script costs tens of microseconds.
void RichTextBox::fillShownArea() {
    const QAbstractTextDocumentLayout* const layout = document()->documentLayout();
    qreal height = 0;
    QTextBlock block = document()->firstBlock();
    const int shown = viewport()->height();
    for (;;) {
        // The last paragraph is the empty one that the next goes into.
        for (; block.isValid() && block != document()->lastBlock(); block = block.next()) {
            height += layout->blockBoundingRect(block).height();
            if (height > shown) {
                return;
            }
        }
        if (shownUpTo_ == text_.size()) {
            return;
        }
        append(partEnd(text_, shownUpTo_, 1));
    }
}

void RichTextBox::appendNextPart() {
    append(partEnd(text_, shownUpTo_, kPartLength));
    continueFilling();
}

void RichTextBox::append(qsizetype end) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shownText(QStringView(text_).sliced(shownUpTo_, end - shownUpTo_)));
    shownUpTo_ = end;
}

void RichTextBox::continueFilling() {
    if (shownUpTo_ < text_.size()) {
        filling_.start();
    }
}

void RichTextBox::zoomBy(qreal points) {
    if (!unzoomedPointSize_) {
        unzoomedPointSize_ = font().pointSizeF();
    }
    QFont zoomed = font();
    const qreal size = zoomed.pointSizeF() + points;
    if (size > 0) {
        zoomed.setPointSizeF(size);
        setFont(zoomed);
    }
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Plus is Shift with = on many keyboards: with or without Shift, as a browser takes it.
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (event->key()) {
            case Qt::Key_Plus:
            case Qt::Key_Equal:
                zoomBy(1);
                return;
            case Qt::Key_Minus:
                zoomBy(-1);
                return;
            case Qt::Key_0:
                if (unzoomedPointSize_) {
                    zoomBy(*unzoomedPointSize_ - font().pointSizeF());
                }
                return;
            default:
                break;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RichTextBox::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // A point for each notch of the wheel, as Qt's own read-only text does.
        zoomBy(event->angleDelta().y() / 120.0);
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

}  // namespace widgets
