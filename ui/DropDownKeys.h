// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QComboBox;

namespace ui {

// Keeps Return, Enter and Escape with a drop-down's open list. Qt's list closes itself while the
// key is still being offered to shortcuts, which would then find the screen's own keys for it.
class DropDownKeys : public QObject {
    Q_OBJECT

public:
    // Owned by the drop-down's list.
    static void keepFor(QComboBox* dropDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DropDownKeys(QObject* parent) : QObject(parent) {}
};

}  // namespace ui
