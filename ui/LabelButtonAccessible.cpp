#include "LabelButtonAccessible.h"

#include "LabelButton.h"

namespace ui {

LabelButtonAccessible::LabelButtonAccessible(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button, static_cast<QLabel*>(button)->text()) {}

QStringList LabelButtonAccessible::actionNames() const {
    return {pressAction()};
}

void LabelButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        auto* button = static_cast<LabelButton*>(widget());
        emit button->clicked(button->index());
    }
}

QAccessibleInterface* LabelButtonAccessible::factory(const QString& className, QObject* object) {
    if (className == QLatin1String(LabelButton::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new LabelButtonAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace ui
