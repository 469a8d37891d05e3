// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace ui {
class LabelButton;
}

namespace testsupport {

[[noreturn]] void noSuchControl(const QWidget& screen, const QString& name);

// The control of screen named name; a screen without it ends the run at once, naming what it lacks.
template <typename Control = QWidget>
[[nodiscard]] Control* control(const QWidget& screen, const QString& name) {
    auto* found = screen.findChild<Control*>(name);
    if (found == nullptr) {
        noSuchControl(screen, name);
    }
    return found;
}

// The caption of command index of screen, "CommandButton_<index>".
[[nodiscard]] ui::LabelButton* commandButton(const QWidget& screen, int index);
// A left click on that caption, as the user makes it.
void clickCommand(const QWidget& screen, int index);

// The main menu's commands; the other screens' are their drivers'.
enum MainMenuCommand { kOpenSearch = 0, kOpenReader = 1, kAbout = 2, kQuit = 3 };

}  // namespace testsupport
