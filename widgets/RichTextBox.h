// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QTimer>

#include <optional>

namespace widgets {

// The results box: shows plain text, wraps at word boundaries, scrolls vertically, is read-only but
// selectable and copyable. text() returns exactly what setText() was given, CR LF intact. Ctrl with
// the wheel, Ctrl+Plus (or Ctrl+=) and Ctrl+Minus change its text size a point at a time, and
// Ctrl+0 brings back the size it had; the size stays for every later text.
class RichTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);

signals:
    void textSet();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void zoomBy(qreal points);
    void fillShownArea();
    void appendNextPart();
    void append(qsizetype end);
    void continueFilling();

    QString text_;
    // How much of text_ the document has taken in.
    qsizetype shownUpTo_ = 0;
    QTimer filling_;
    // The text size before the first zoom; none until then.
    std::optional<qreal> unzoomedPointSize_;
};

}  // namespace widgets
