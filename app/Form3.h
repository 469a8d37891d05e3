// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Screen.h"

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace ui {
class LabelButton;
}

namespace data {
class Database;
}

namespace app {

// The main menu and start-up screen: four commands, a box describing the command under the
// pointer, two pictures and the makers' footer.
class Form3 : public widgets::Screen {
    Q_OBJECT

public:
    // The indexes of the screen's commands, as its click handler and its keys give them.
    enum CommandIndex { kSearch = 0, kView = 1, kAbout = 2, kQuit = 3 };

    // Each command runs after this screen has hidden itself, Quit apart.
    Form3(std::function<void()> showSearchScreen, std::function<void()> showReaderScreen,
          std::function<void()> quitProgram, QWidget* parent = nullptr);

    // What the start-up sequence asks of the program that runs it.
    struct Startup {
        std::function<bool()> anotherCopyRunning;
        std::function<void()> loadOtherScreens;
    };
    enum class Start { Started, DatabaseMissing, AnotherCopyRunning };
    // The start-up sequence. When it refuses to go on, it returns why once the user has dismissed
    // the refusal: the program is then to end.
    // The presence test looks for database.
    [[nodiscard]] Start load(const data::Database& database, const Startup& startup);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPictures();
    void buildHeadings();
    void buildFooter();
    void buildCommands();
    void CommandButton_Click(int index);
    void CommandButton_MouseMove(int index);
    void CommandButton_GotFocus(int index);
    void showAbout();
    static Start refuse(Start why, const QString& message);

    std::function<void()> showSearchScreen_;
    std::function<void()> showReaderScreen_;
    std::function<void()> quitProgram_;
    QLabel* lblDescription = nullptr;
    std::vector<ui::LabelButton*> commands_;  // in the order of their indexes
    // The command whose screen was last opened, which has the focus when the menu comes back.
    int returnTo_ = 0;
};

}  // namespace app
