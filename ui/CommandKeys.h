// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Runs a screen's commands by their keys (LabelButton::addKeys). A key is looked up as its press
// reaches the control with the focus, after the application's own event filters: a screen reader
// has then been offered it through Qt's accessibility bridge and may have kept it as one of its own
// keys. A shortcut would be matched before the bridge sees the press.
class CommandKeys : public QObject {
    Q_OBJECT

public:
    // Owned by screen.
    static void watch(QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CommandKeys(QWidget* screen);
    [[nodiscard]] bool within(const QWidget* widget) const;

    QWidget* screen_;
};

}  // namespace ui
