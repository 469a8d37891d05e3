// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QTimer>

namespace platform::widgets {

// The results box: shows plain text, wraps at word boundaries, scrolls vertically, is read-only but
// selectable and copyable. text() returns exactly what setText() was given, CR LF intact.
class RichTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);

signals:
    void textSet();

private:
    void appendNextPart();
    void continueFilling();

    QString text_;
    // How much of text_ the document has taken in.
    qsizetype shownUpTo_ = 0;
    QTimer filling_;
};

}  // namespace platform::widgets
