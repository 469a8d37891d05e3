// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace ui {
class LabelButton;
}

namespace testsupport::screens {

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

// Adds the columns of a table of control places: the control's "name" and its place in "twips".
void addPlaceColumns();
// Adds a row to that table: control name placed at left, top, width, height in twips.
void addPlace(const char* name, int left, int top, int width, int height);
// Whether control name of screen stands at twips; a failure names what was seen.
[[nodiscard]] bool placedAt(const QWidget& screen, const QString& name, const QRect& twips);

}  // namespace testsupport::screens
