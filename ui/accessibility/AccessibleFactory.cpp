// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"

#include "Announcer.h"
#include "DropDownAccessible.h"
#include "ItemListAccessible.h"
#include "LabelButtonAccessible.h"
#include "ProgressBarAccessible.h"
#include "ScreenAccessible.h"
#include "ui/LabelButton.h"
#include "widgets/ProgressBar.h"
#include "widgets/Screen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>

namespace ui::accessibility {

namespace {

// Asked for each class of object from the most derived up, before Qt's own factory.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    // Null means this factory has no view for the class; Qt then asks the other factories, and
    // after them moves on to the superclass. The check also makes the cast below valid.
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(LabelButton::staticMetaObject.className())) {
        return new LabelButtonAccessible(widget);
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    // A class derived from Screen matches here too, once Qt's walk up the class chain reaches
    // Screen itself.
    if (className == QLatin1String(widgets::Screen::staticMetaObject.className())) {
        return new ScreenAccessible(widget);
    }
    if (className == QLatin1String(widgets::ProgressBar::staticMetaObject.className())) {
        return new ProgressBarAccessible(static_cast<widgets::ProgressBar*>(widget));
    }
    // The name matched a class in the object's own chain, so the object is a QComboBox or derived
    // from one and the static cast holds.
    if (className == QLatin1String(QComboBox::staticMetaObject.className())) {
        auto* dropDown = static_cast<QComboBox*>(widget);
        // An editable drop-down (none of ours) holds a text box: Qt's view of it stays.
        return dropDown->isEditable() ? nullptr : new DropDownAccessible(dropDown);
    }
    // This test looks at where the object lies, not at className, so it already succeeds for the
    // list's most derived class, before Qt's view of any base class is tried.
    if (QComboBox* dropDown = ItemListAccessible::dropDownOf(object)) {
        if (!dropDown->isEditable()) {
            return new ItemListAccessible(static_cast<QAbstractItemView*>(widget), dropDown);
        }
    } else if (className == QLatin1String(QListWidget::staticMetaObject.className())) {
        // Reached only when the list belongs to no drop-down; hence the null.
        return new ItemListAccessible(static_cast<QListWidget*>(widget), nullptr);
    }
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    // The static's initialiser runs on the first call only; the variable exists for that.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

}  // namespace ui::accessibility
