// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace ui::accessibility {

// Lets assistive technology see a screen as a window named by its caption, holding its controls
// and pictures but not the drawings that only decorate it (shapes, lines, the focus mark).
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget* screen);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    [[nodiscard]] QList<QWidget*> listedChildren() const;
};

}  // namespace ui::accessibility
