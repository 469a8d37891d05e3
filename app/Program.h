// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "platform/InstanceLock.h"

#include <QtGlobal>

#include <memory>
#include <optional>

namespace hooks {
class Hooks;
}  // namespace hooks
namespace platform {
class PrivateFolder;
}  // namespace platform
namespace reader::screen {
class Form2;
}
namespace search::screen {
class Form1;
}

namespace app {

class Form3;

// The running program: owns the three screens from start-up to the end, and the single-copy lock.
// Everything it asks of the user and the process, the lock's folder among them, comes through the
// hooks it is given, so a test or a tool can run the whole program.
class Program {
public:
    // The given hooks (not owned) are the installed ones for as long as the program lives.
    // database is the one every screen reads, chosen by the caller; none when the program's own
    // folder is unknown.
    Program(hooks::Hooks& given, std::optional<data::Database> database);
    // Unloads whichever screens are loaded, as the end of the program does.
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    // Loads the main menu and runs its start-up sequence, which loads the other screens, then shows
    // it. When start-up refuses, the main menu is unloaded and the program ends.
    void start();

    // Says farewell, unloads the three screens and ends the program at once, also from inside a
    // scan's yield (that scan never resumes). Never returns.
    [[noreturn]] void QuitProgram();

    // Null when not loaded.
    [[nodiscard]] Form3* mainMenu() const { return form3_.get(); }
    [[nodiscard]] search::screen::Form1* searchScreen() const { return form1_.get(); }
    [[nodiscard]] reader::screen::Form2* readerScreen() const { return form2_.get(); }

private:
    void loadOtherScreens();
    void showMainMenu();
    void unloadScreens();

    hooks::Hooks* previousHooks_;
    std::optional<data::Database> database_;
    platform::InstanceLock instanceLock_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<search::screen::Form1> form1_;
    std::unique_ptr<reader::screen::Form2> form2_;
};

}  // namespace app
