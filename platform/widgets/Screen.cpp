// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace platform::widgets {

Screen::Screen(std::function<void()> closeBox, QWidget* parent)
    : QWidget(parent), closeBox_(std::move(closeBox)) {}

void Screen::showScreen() {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void Screen::closeEvent(QCloseEvent* event) {
    // A screen closed from its frame would leave the others loaded and hidden: it quits instead.
    event->ignore();
    closeBox_();
}

}  // namespace platform::widgets
