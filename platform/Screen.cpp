// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace platform {

namespace {

// One handler serves all screens; it is built on first use and stays empty until setCloseHandler()
// fills it.
std::function<void()>& closeHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

Screen::Screen(QWidget* parent) : QWidget(parent) {}

void Screen::showScreen() {
    if (!shownBefore_) {
        // Set before the screen is looked up, so later calls keep the window wherever the user
        // moved it.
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

void Screen::setCloseHandler(std::function<void()> handler) {
    closeHandler() = std::move(handler);
}

void Screen::closeEvent(QCloseEvent* event) {
    // Refused first, so the window stays open unless the handler itself hides or ends it; with no
    // handler set, closing does nothing.
    event->ignore();
    if (closeHandler()) {
        closeHandler()();
    }
}

}  // namespace platform
