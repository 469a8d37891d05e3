// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {
class PrivateFolder;
}

namespace hooks {

enum class Icon { Information, Critical };

// Everything the program asks of its user and of the process goes through here, so that tests can
// answer a box, pick a file, click in the middle of a scan or watch the program end.
class Hooks {
public:
    virtual ~Hooks() = default;
    // Modal, one OK button; returns when dismissed.
    virtual void messageBox(const QString& text, Icon icon, const QString& caption) = 0;
    // The modal Save dialog; an empty text when the user cancels.
    virtual QString saveFileName(const QString& title, const QString& filter,
                                 const QString& initialName) = 0;
    virtual void beep() = 0;
    // Lets all pending interface events run, then returns.
    virtual void yield() = 0;
    // Ends the process at once with status: no further handler runs and open files are closed.
    // An errorLine that is not empty is printed first, as one line on standard error.
    [[noreturn]] virtual void endProgram(int status, const QString& errorLine) = 0;
    // The folder holding the executable, without a trailing separator; empty when unknown.
    virtual QString applicationFolder() = 0;
    // The folder only this user can write, for the single-copy lock and the backups a save makes,
    // open for the life of the hooks; none when there is none to trust.
    virtual const platform::PrivateFolder& privateFolder() = 0;
};

// The hooks installed now.
Hooks& current();
// Ends the program through the hooks; never returns, even should a hook do so.
[[noreturn]] void endProgram(int status = 0, const QString& errorLine = {});
// Installs h (not owned) and returns the hooks it replaces.
Hooks* install(Hooks* h);

}  // namespace hooks
