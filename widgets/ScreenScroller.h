// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace widgets {

// Scrolls a screen's controls when the screen is smaller than the size they were laid out for (a
// display too small for it, or a window the user shrank): scroll bars appear along its right and
// bottom edges, and the controls move together, their layout unchanged. The wheel scrolls, and
// each control that takes the focus is scrolled into view. Where the screen is large enough,
// nothing of this shows.
class ScreenScroller : public QObject {
    Q_OBJECT

public:
    // Owned by screen.
    explicit ScreenScroller(QWidget* screen);

    void setLayoutSize(QSize size);
    [[nodiscard]] QSize layoutSize() const { return layout_; }
    // How far the controls are scrolled from where they were laid out.
    [[nodiscard]] QPoint offset() const { return offset_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isBar(const QObject* object) const;
    void fit();
    void scrollTo(QPoint offset);
    void showWhole(QWidget* control);

    QWidget* screen_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QSize layout_;
    QPoint offset_;
};

}  // namespace widgets
