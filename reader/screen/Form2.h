// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ResultsScreen.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ui::accessibility {
class Announcer;
}

namespace reader::screen {

// The reader screen: shows a whole surat or a single ayat, saves what it shows, and leads back to
// the main menu. It has no busy state: a command clicked while a scan yields runs at once.
class Form2 : public ui::ResultsScreen {
    Q_OBJECT

public:
    // The indexes of the screen's commands, as its click handler and its keys give them.
    enum CommandIndex { kViewSurat = 0, kViewAyat = 1, kSave = 2, kGotoMainScreen = 3, kExit = 4 };

    // The displays read database; the rest as a results screen takes them.
    Form2(const data::Database& database, std::function<void()> gotoMainScreen,
          std::function<void()> quitProgram, const platform::PrivateFolder& backups,
          QWidget* parent = nullptr);

    // Fills both surat lists from Module1::SuratNames, leaving nothing selected.
    void load();

private:
    void buildLeftPanel();
    void buildResultsSide();
    void CommandButton_Click(int index);
    void ShowSurat();
    void ShowAyat();
    [[nodiscard]] QString suratListText() const;

    QListWidget* SuratList = nullptr;
    QLineEdit* AyatNo = nullptr;
    QComboBox* SuratList1 = nullptr;
    QLabel* lblSuratDescription = nullptr;
    ui::accessibility::Announcer* announcer_ = nullptr;
};

}  // namespace reader::screen
