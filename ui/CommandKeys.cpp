// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandKeys.h"

#include "LabelButton.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

void CommandKeys::watch(QWidget* screen) {
    new CommandKeys(screen);
}

CommandKeys::CommandKeys(QWidget* screen) : QObject(screen), screen_(screen) {
    // Key presses go to the control with the focus, and to the screen when none has it.
    screen->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused != nullptr && within(focused)) {
            focused->installEventFilter(this);
        }
    });
}

bool CommandKeys::within(const QWidget* widget) const {
    // An open drop-down's list is a window of its own, which keeps its keys.
    return widget == screen_ || screen_->isAncestorOf(widget);
}

bool CommandKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        focus = screen_;
    }
    if (!within(focus)) {
        return false;
    }
    auto* press = static_cast<QKeyEvent*>(event);
    // Enter on the keypad is the same key as Return elsewhere.
    const QKeyCombination key(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key()));
    for (LabelButton* button : screen_->findChildren<LabelButton*>()) {
        if (button->runsOn(key, focus)) {
            press->accept();
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace ui
