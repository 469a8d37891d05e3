#include "Program.h"
#include "platform/Hooks.h"
#include "ui/Look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setDesktopFileName(QStringLiteral("mirvane"));
    QApplication::setWindowIcon(ui::look::windowIcon());
    app::Program program(platform::hooks());  // the real dialogs, beep and process
    program.start();
    return QApplication::exec();
}
