// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Hooks.h"

namespace hooks {

// A process without windows: its own folder, the user's private folder and the end of the
// process; a message goes to standard error and the Save dialog is always cancelled. The hooks of
// every program until it installs others, and the base of the window program's.
class ProcessHooks : public Hooks {
public:
    void messageBox(const QString& text, Icon icon, const QString& caption) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialName) override;
    void beep() override {}
    void yield() override;
    [[noreturn]] void endProgram(int status, const QString& errorLine) override;
    QString applicationFolder() override;
    const platform::PrivateFolder& privateFolder() override;
};

}  // namespace hooks
