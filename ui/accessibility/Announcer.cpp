// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QLabel>

namespace ui::accessibility {

// Takes the label's words as its own accessible name, so status must not be null and must outlive
// the announcements.
Announcer::Announcer(const QLabel* status, QWidget* screen) : QWidget(screen), status_(status) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(status->text());
    hide();
}

void Announcer::announce(const QString& more) {
    setAccessibleName(status_->text());
    setAccessibleDescription(more);
    // show() does nothing on a widget already visible, as this one is after an earlier
    // announcement.
    hide();
    show();
}

}  // namespace ui::accessibility
