// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace ui::accessibility {

// Lets assistive technology see a label button as a push button, named by its accessible name (its
// caption unless told otherwise), that can be pressed through the interface; its key binding names
// the key that runs it.
class LabelButtonAccessible : public QAccessibleWidget {
public:
    explicit LabelButtonAccessible(QWidget* button);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

}  // namespace ui::accessibility
