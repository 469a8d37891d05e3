// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace ui::accessibility {

// Tells a screen reader of a result that comes with no message box and no move of the focus. It
// is a notification, as assistive technology sees it, that takes no room and draws nothing: each
// announcement shows it anew, and a screen reader speaks a notification as it is shown.
// Named by the status label it speaks for.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // Owned by screen; status lies on it too.
    Announcer(const QLabel* status, QWidget* screen);

    // Speaks the status as it now reads, then more.
    void announce(const QString& more);

private:
    const QLabel* status_;
};

}  // namespace ui::accessibility
