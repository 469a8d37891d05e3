#include "QuitProgram.h"
#include "Screens.h"
#include "platform/Screen.h"
#include "ui/Look.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setDesktopFileName(QStringLiteral("mirvane"));
    QApplication::setWindowIcon(ui::look::windowIcon());
    // A screen closed from its frame would leave the others loaded and hidden: quit instead.
    platform::Screen::setCloseHandler(&Module1::QuitProgram);
    app::startProgram();
    return QApplication::exec();
}
