// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelButtonAccessible.h"

#include "LabelButton.h"

namespace ui {

LabelButtonAccessible::LabelButtonAccessible(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QStringList LabelButtonAccessible::actionNames() const {
    return {pressAction()};
}

QStringList LabelButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    QStringList bindings;
    if (actionName == pressAction()) {
        for (const QKeySequence& key : static_cast<LabelButton*>(widget())->keys()) {
            bindings << key.toString(QKeySequence::NativeText);
        }
    }
    return bindings;
}

void LabelButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // Queued, as a mouse click comes from the event loop: the assistive technology gets its
        // reply now, not after a message box the command may show is dismissed.
        auto* button = static_cast<LabelButton*>(widget());
        QMetaObject::invokeMethod(
            button, [button] { button->click(); }, Qt::QueuedConnection);
    }
}

}  // namespace ui
