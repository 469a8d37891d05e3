#include "RichTextBox.h"

namespace platform {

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
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    setPlainText(shown);
    emit textSet();
}

}  // namespace platform
