// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "LabelButton.h"
#include "platform/Shape.h"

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
        QObject::connect(button, &LabelButton::clicked, screen, click);
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace ui
