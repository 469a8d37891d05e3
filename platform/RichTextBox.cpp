#include "RichTextBox.h"

namespace platform {

namespace {

// The text edit lays out a whole paragraph at once: a record of megabytes without a line break
// would take seconds and gigabytes to show. Longer paragraphs are shown broken at a space (or, in
// a run without spaces, anywhere) into pieces of at most this length; text() is not touched.
constexpr qsizetype kLongestShownParagraph = 8192;

QString shownText(const QString& text) {
    QString shown;
    shown.reserve(text.size() + text.size() / kLongestShownParagraph + 1);
    qsizetype paragraph = 0;  // where the current paragraph starts in shown
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r') {
            c = u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        }
        if (c != u'\n' && shown.size() - paragraph >= kLongestShownParagraph) {
            const qsizetype space = QStringView(shown).sliced(paragraph).lastIndexOf(u' ');
            if (space > 0) {
                shown[paragraph + space] = u'\n';
                paragraph += space + 1;
            } else {
                shown += u'\n';
                paragraph = shown.size();
            }
        }
        shown += c;
        if (c == u'\n') {
            paragraph = shown.size();
        }
    }
    return shown;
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
}

void RichTextBox::setText(const QString& text) {
    text_ = text;
    // The document keeps paragraphs, not line-break characters: show CR LF, CR and LF each as one
    // break, while text() still answers with the exact characters.
    setPlainText(shownText(text));
    emit textSet();
}

}  // namespace platform
