// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hooks/ProcessHooks.h"

namespace widgets {

// The window program's answers: Qt's message box and Save dialog and the system beep, over what
// every process does. The dialog is Qt's own, which keeps no history, never the platform's.
class QtHooks final : public hooks::ProcessHooks {
public:
    // Before the first dialog: keeps Qt from reading or writing settings of its own.
    QtHooks();
    void messageBox(const QString& text, hooks::Icon icon, const QString& caption) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialName) override;
    void beep() override;
};

}  // namespace widgets
