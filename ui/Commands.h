// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <functional>
#include <initializer_list>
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
    // Window keys that run it, as QKeySequence::listFromString reads them ("Ctrl+S; Escape").
    QStringView keys = {};
};

// Builds the label buttons of table on screen, named "CommandButton_<index>" over
// "Shape_<index>", and hands each click, or key, to click with the button's index. The buttons
// are owned by screen; they are returned in table order for screens that handle more of their
// events.
std::vector<LabelButton*> buildCommands(QWidget* screen, std::span<const Command> table,
                                        const std::function<void(int)>& click);

// Puts commands in the screen's Tab chain, in their order, after last.
void joinTabChain(QWidget* last, const std::vector<LabelButton*>& commands);

// Return and Enter run command while the focus is in one of places.
void runOnReturn(LabelButton* command, std::initializer_list<QWidget*> places);

}  // namespace ui
