// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ResultsScreen.h"

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace widgets {
class ProgressBar;
}

namespace search::screen {

class SearchHighlighter;

// The search screen: the user types a word or phrase, picks the scope, the case mode and whether
// only whole words count, searches, reads and saves the matching records, goes back to the main
// menu or quits.
class Form1 : public ui::ResultsScreen {
    Q_OBJECT

public:
    // The indexes of the screen's commands, as its click handler and its keys give them.
    enum CommandIndex { kSearch = 0, kSave = 1, kGotoMainScreen = 2, kExit = 3 };

    // The searches read database; the rest as a results screen takes them.
    Form1(const data::Database& database, std::function<void()> gotoMainScreen,
          std::function<void()> quitProgram, const platform::PrivateFolder& backups,
          QWidget* parent = nullptr);

    // Runs once, after the surat names have been filled: offers them in SuratList, none chosen.
    void load();
    // One step of a whole-text search; lets pending events run at every 100th step, and once the
    // bar is full at every 100th record, so that a database larger than the bar's scale still
    // lets Exit in.
    void UpdateProgress();

private:
    void RunSearch();
    void CommandButton_Click(int index);
    void buildSearchControls();
    void buildResultControls();
    void setFocusOrder();

    QLineEdit* txtSearchText = nullptr;
    QRadioButton* optCaseS = nullptr;
    QRadioButton* optCaseI = nullptr;
    QRadioButton* optOnlySurat = nullptr;
    QComboBox* SuratList = nullptr;
    QRadioButton* optFullQuran = nullptr;
    QCheckBox* chkWholeWords = nullptr;
    widgets::ProgressBar* ProgressBar = nullptr;
    SearchHighlighter* highlighter_ = nullptr;
    long stepsTaken_ = 0;  // by the whole-text search under way
    // The last search's result text, which the box shares while it shows it: the next search
    // writes its own over this memory, already mapped, instead of faulting in fresh pages.
    QString lastResult_;
};

}  // namespace search::screen
