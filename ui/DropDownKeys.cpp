// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropDownKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace ui {

void DropDownKeys::keepFor(QComboBox* dropDown) {
    QAbstractItemView* list = dropDown->view();
    list->installEventFilter(new DropDownKeys(list));
}

bool DropDownKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool own = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         key->key() == Qt::Key_Escape;
        if (own && static_cast<QWidget*>(watched)->isVisible()) {
            // Accepted, the key is the list's: no shortcut is looked for, the list still acts.
            key->accept();
        }
    }
    return false;
}

}  // namespace ui
