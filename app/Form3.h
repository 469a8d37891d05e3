#pragma once

#include "platform/InstanceLock.h"
#include "platform/Screen.h"

#include <array>

class QLabel;

namespace ui {
class LabelButton;
}

namespace app {

// The main menu and start-up screen: four commands, a box describing the command under the
// pointer, two pictures and the makers' footer.
class Form3 : public platform::Screen {
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

    // The start-up sequence. Ends the program when the database is missing or another copy runs.
    void load();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildPictures();
    void buildHeadings();
    void buildFooter();
    void buildCommands();
    void CommandButton_Click(int index);
    void CommandButton_MouseMove(int index);
    [[noreturn]] void refuse(const QString& message);

    QLabel* lblDescription = nullptr;
    std::array<ui::LabelButton*, 4> CommandButton{};
    platform::InstanceLock instanceLock_;
};

}  // namespace app
