// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

#include "ScreenScroller.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace widgets {

Screen::Screen(std::function<void()> closeBox, QWidget* parent)
    : QWidget(parent), closeBox_(std::move(closeBox)), scroller_(new ScreenScroller(this)) {}

void Screen::setLayoutSize(QSize size, Sizing sizing) {
    sizing_ = sizing;
    if (sizing == Sizing::Fixed) {
        setFixedSize(size);
    } else {
        resize(size);
    }
    scroller_->setLayoutSize(size);
}

void Screen::showScreen() {
    const bool first = !shownBefore_;
    if (first) {
        shownBefore_ = true;
        fitDisplay();
    }
    show();
    if (first && frameGeometry() != geometry()) {
        // Shown, the frame may be known, where before it was guessed.
        fitDisplay();
    }
    raise();
    activateWindow();
}

void Screen::fitDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    const QRect inside = geometry();
    QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                     frame.right() - inside.right(), frame.bottom() - inside.bottom());
    if (margins.isNull()) {
        // Before the first showing the frame is not known: room is left for a title bar.
        margins.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
    const QSize room = available.size().shrunkBy(margins);
    if (inside.width() > room.width() || inside.height() > room.height()) {
        const QSize fitted = inside.size().boundedTo(room);
        if (sizing_ == Sizing::Fixed) {
            setFixedSize(fitted);
        } else {
            resize(fitted);
        }
        frame = QRect(QPoint(), fitted.grownBy(margins));
    }
    frame.moveCenter(available.center());
    // Never above or left of the display, where the title bar would be out of reach.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    move(frame.topLeft());
}

void Screen::closeEvent(QCloseEvent* event) {
    // A screen closed from its frame would leave the others loaded and hidden: it quits instead.
    event->ignore();
    closeBox_();
}

}  // namespace widgets
