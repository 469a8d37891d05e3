// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Hooks.h"

namespace platform {

// The real program's answers: Qt dialogs, the system beep and the process's own folder.
class QtHooks final : public Hooks {
public:
    void messageBox(const QString& text, Icon icon, const QString& caption) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialName) override;
    void beep() override;
    void yield() override;
    [[noreturn]] void endProgram(int status, const QString& errorLine) override;
    QString applicationFolder() override;
    QString privateFolder() override;
};

}  // namespace platform
