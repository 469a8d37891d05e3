// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace ui {

// A drop-down list as assistive technology sees it: named, valued by its current entry, holding
// its list, opened and closed by its actions; and labelled by a control Qt would not find itself.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QComboBox* dropDown);

    // Reports label, a control that is not a QLabel beside it (an option button's caption), as
    // labelling dropDown.
    static void setLabel(QComboBox* dropDown, QWidget* label);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    [[nodiscard]] QComboBox* dropDown() const;
};

}  // namespace ui
