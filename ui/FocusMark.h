// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ui {

// The mark around whichever control of a screen has the keyboard focus: a navy outline just
// outside the control, over its neighbours, so that it is seen whole whatever the style draws.
// Shown only while a control of the screen has the focus: unfocused, the screen looks as without
// it.
class FocusMark : public QWidget {
    Q_OBJECT

public:
    // Owned by screen.
    explicit FocusMark(QWidget* screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
};

}  // namespace ui
