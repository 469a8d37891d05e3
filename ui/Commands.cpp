// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "CommandKeys.h"
#include "LabelButton.h"
#include "widgets/Shape.h"

#include <QKeySequence>

namespace ui {

std::vector<LabelButton*> buildCommands(QWidget* screen, std::span<const Command> table,
                                        const std::function<void(int)>& click) {
    std::vector<LabelButton*> buttons;
    for (const Command& command : table) {
        auto* button = new LabelButton(command.index, command.caption.toString(), screen);
        button->setObjectName(QStringLiteral("CommandButton_%1").arg(command.index));
        button->shape()->setObjectName(QStringLiteral("Shape_%1").arg(command.index));
        button->placeTwips(command.left, command.shapeTop, command.width);
        if (!command.tooltip.isEmpty()) {
            button->setToolTip(command.tooltip.toString());
        }
        if (!command.keys.isEmpty()) {
            button->addKeys(QKeySequence::listFromString(command.keys.toString()));
        }
        // The button keeps its own copy of click, so whatever click captures by reference must
        // outlive the connection, which ends with the button or screen.
        QObject::connect(button, &LabelButton::clicked, screen, click);
        buttons.push_back(button);
    }
    // One watcher serves the whole screen. It looks through the buttons at each key press, so keys
    // added afterwards, as runOnReturn does, still count.
    CommandKeys::watch(screen);
    return buttons;
}

void joinTabChain(QWidget* last, const std::vector<LabelButton*>& commands) {
    for (LabelButton* command : commands) {
        // last moves along with each step: for commands A and B the pairs are (last, A) and (A,
        // B). Left where it was, it would put B before A.
        QWidget::setTabOrder(last, command);
        last = command;
    }
}

void runOnReturn(LabelButton* command, std::initializer_list<QWidget*> places) {
    for (QWidget* place : places) {
        // Qt tells the main Return key from the keypad's Enter, so both are bound.
        command->addKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, place);
    }
}

}  // namespace ui
