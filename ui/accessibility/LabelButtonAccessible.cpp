// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelButtonAccessible.h"

#include "ui/LabelButton.h"

namespace ui::accessibility {

LabelButtonAccessible::LabelButtonAccessible(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QStringList LabelButtonAccessible::actionNames() const {
    return {pressAction()};
}

QStringList LabelButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    const QList<QKeySequence>& keys = static_cast<LabelButton*>(widget())->keys();
    if (actionName != pressAction() || keys.isEmpty()) {
        return {};
    }
    // The bridge joins these into AT-SPI's "<access key>;<menu path>;<shortcut>", the binding a
    // screen reader speaks the last part of on focus. A caption has no access key and a command no
    // menu; its first key, the one the KEYS table gives first, is the shortcut spoken.
    return {QString(), QString(), keys.first().toString(QKeySequence::NativeText)};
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

}  // namespace ui::accessibility
