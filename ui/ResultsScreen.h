// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Screen.h"

#include <functional>

namespace data {
class Database;
}
namespace hooks {
class CommonDialog;
}  // namespace hooks
namespace platform {
class PrivateFolder;
}  // namespace platform
namespace widgets {
class RichTextBox;
}

namespace ui {

// What the search and reader screens share: a results box over the database's text, and the
// commands that save it, lead back to the main menu and quit.
class ResultsScreen : public widgets::Screen {
    Q_OBJECT

protected:
    // The indexes the screen gives the shared commands in its table of commands.
    struct CommandIndexes {
        int save;
        int gotoMainScreen;
        int exit;
    };

    // The screen reads database. gotoMainScreen runs after it has hidden itself; quitProgram is the
    // Exit command. The saves keep old texts in backups, which must outlive the screen. None of
    // the three is owned.
    ResultsScreen(const data::Database& database, std::function<void()> gotoMainScreen,
                  std::function<void()> quitProgram, const platform::PrivateFolder& backups,
                  CommandIndexes commands, QWidget* parent);

    [[nodiscard]] const data::Database& database() const { return database_; }
    // Makes the results box txtResults at a place in twips, and the Save dialog that saves it.
    void buildResultsBox(int left, int top, int width, int height);

    // Runs the shared command of that index (Save, Goto Main Screen or Exit), if it is one.
    void runSharedCommand(int index);

    widgets::RichTextBox* txtResults = nullptr;

private:
    const data::Database& database_;
    std::function<void()> gotoMainScreen_;
    std::function<void()> quitProgram_;
    const platform::PrivateFolder& backups_;
    CommandIndexes commands_;
    hooks::CommonDialog* DialogBox = nullptr;
};

}  // namespace ui
