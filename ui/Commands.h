// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace ui {

class LabelButton;

// One label button of a screen's command array, as the screen's table describes it.
struct Command {
    int index;
    QStringView caption;
    int left;             // of the shape, in twips
    int shapeTop;         // in twips; the caption lies 60 twips lower
    int width;            // of shape and caption, in twips
    QStringView tooltip;  // empty: none
};

// Builds the label buttons of table on screen, named "CommandButton_<index>" over
// "Shape_<index>", and hands each click to click with the button's index. The buttons are owned by
// screen; they are returned for screens that handle more of their events.
std::vector<LabelButton*> buildCommands(QWidget* screen, std::span<const Command> table,
                                        const std::function<void(int)>& click);

}  // namespace ui
