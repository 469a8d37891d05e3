// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/Screen.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class CommonDialog;
class PrivateFolder;
}  // namespace platform
namespace platform::widgets {
class ProgressBar;
class RichTextBox;
}  // namespace platform::widgets

namespace search::screen {

class SearchHighlighter;

// The search screen: the user types a word or phrase, picks the scope and the case mode, searches,
// reads and saves the matching records, goes back to the main menu or quits.
class Form1 : public platform::widgets::Screen {
    Q_OBJECT

public:
    // The indexes of the screen's commands, as its click handler and its keys give them.
    enum CommandIndex { kSearch = 0, kSave = 1, kGotoMainScreen = 2, kExit = 3 };

    // gotoMainScreen runs after this screen has hidden itself; quitProgram is the Exit command.
    // The saves keep old texts in backups, which must outlive this screen.
    Form1(std::function<void()> gotoMainScreen, std::function<void()> quitProgram,
          const platform::PrivateFolder& backups, QWidget* parent = nullptr);

    // Runs once, after the surat names have been filled: offers them in SuratList, none chosen.
    void load();
    // One step of a whole-text search; lets pending events run at every 100th step.
    void UpdateProgress();

private:
    void RunSearch();
    void CommandButton_Click(int index);
    void buildSearchControls();
    void buildResultControls();
    void setFocusOrder();

    std::function<void()> gotoMainScreen_;
    std::function<void()> quitProgram_;
    const platform::PrivateFolder& backups_;

    QLineEdit* txtSearchText = nullptr;
    QRadioButton* optCaseS = nullptr;
    QRadioButton* optCaseI = nullptr;
    QRadioButton* optOnlySurat = nullptr;
    QComboBox* SuratList = nullptr;
    QRadioButton* optFullQuran = nullptr;
    platform::widgets::RichTextBox* txtResults = nullptr;
    platform::widgets::ProgressBar* ProgressBar = nullptr;
    platform::CommonDialog* DialogBox = nullptr;
    SearchHighlighter* highlighter_ = nullptr;
};

}  // namespace search::screen
