// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/Screen.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {
class CommonDialog;
class PrivateFolder;
}  // namespace platform
namespace platform::widgets {
class RichTextBox;
}

namespace reader::screen {

// The reader screen: shows a whole surat or a single ayat, saves what it shows, and leads back to
// the main menu. It has no busy state: a command clicked while a scan yields runs at once.
class Form2 : public platform::widgets::Screen {
    Q_OBJECT

public:
    // The indexes of the screen's commands, as its click handler and its keys give them.
    enum CommandIndex { kViewSurat = 0, kViewAyat = 1, kSave = 2, kGotoMainScreen = 3, kExit = 4 };

    // gotoMainScreen runs after this screen has hidden itself; quitProgram is the Exit command.
    // The saves keep old texts in backups, which must outlive this screen.
    Form2(std::function<void()> gotoMainScreen, std::function<void()> quitProgram,
          const platform::PrivateFolder& backups, QWidget* parent = nullptr);

    // Fills both surat lists from Module1::SuratNames, leaving nothing selected.
    void load();

private:
    void buildLeftPanel();
    void buildResultsSide();
    void CommandButton_Click(int index);
    void ShowSurat();
    void ShowAyat();
    [[nodiscard]] QString suratListText() const;

    std::function<void()> gotoMainScreen_;
    std::function<void()> quitProgram_;
    const platform::PrivateFolder& backups_;
    QListWidget* SuratList = nullptr;
    QLineEdit* AyatNo = nullptr;
    QComboBox* SuratList1 = nullptr;
    QLabel* lblSuratDescription = nullptr;
    platform::widgets::RichTextBox* txtResults = nullptr;
    platform::CommonDialog* DialogBox = nullptr;
};

}  // namespace reader::screen
