#pragma once

#include "platform/Screen.h"

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class CommonDialog;
class ProgressBar;
class RichTextBox;
}  // namespace platform

namespace ui {
class LabelButton;
}

namespace search {

class SearchHighlighter;

// The search screen: the user types a word or phrase, picks the scope and the case mode, searches,
// reads and saves the matching records, goes back to the main menu or quits.
class Form1 : public platform::Screen {
    Q_OBJECT

public:
    // gotoMainScreen runs after this screen has hidden itself; quitProgram is the Exit command.
    Form1(std::function<void()> gotoMainScreen, std::function<void()> quitProgram,
          QWidget* parent = nullptr);

    // Runs once, after the surat names have been filled: offers them in SuratList, none chosen.
    void load();
    // One step of a whole-text search; lets pending events run at every 100th step.
    void UpdateProgress();

private:
    void RunSearch();
    void CommandButton_Click(int index);
    void buildSearchControls();
    void buildResultControls();
    void buildCommands();
    void setFocusOrder();

    std::function<void()> gotoMainScreen_;
    std::function<void()> quitProgram_;

    QLabel* Label2 = nullptr;
    QLineEdit* txtSearchText = nullptr;
    QRadioButton* optCaseS = nullptr;
    QRadioButton* optCaseI = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Frame1 = nullptr;
    QRadioButton* optOnlySurat = nullptr;
    QComboBox* SuratList = nullptr;
    QRadioButton* optFullQuran = nullptr;
    QLabel* Label7 = nullptr;
    platform::RichTextBox* txtResults = nullptr;
    platform::ProgressBar* ProgressBar = nullptr;
    platform::CommonDialog* DialogBox = nullptr;
    std::array<ui::LabelButton*, 4> CommandButton{};
    SearchHighlighter* highlighter_ = nullptr;
};

}  // namespace search
