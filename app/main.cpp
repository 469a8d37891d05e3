#include "QuitProgram.h"
#include "Screens.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setDesktopFileName(QStringLiteral("mirvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mirvane/mirvane.ico")));
    // A screen closed from its frame would leave the others loaded and hidden: quit instead.
    platform::Screen::setCloseHandler(&Module1::QuitProgram);
    app::startProgram();
    return QApplication::exec();
}
