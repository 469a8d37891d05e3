// SPDX-License-Identifier: GPL-3.0-or-later
// The program's screens, started by the command with no arguments.
#include "Program.h"
#include "data/Database.h"
#include "platform/StandardDescriptors.h"
#include "platform/widgets/Display.h"
#include "platform/widgets/QtHooks.h"
#include "ui/Look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::fillStandardDescriptors();
    const std::unique_ptr<QApplication> application = platform::widgets::openDisplay(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setDesktopFileName(QStringLiteral("example.mirvane.Mirvane"));
    QApplication::setWindowIcon(ui::look::windowIcon());
    platform::widgets::QtHooks hooks;  // the real dialogs and beep
    app::Program program(hooks, data::Database::besideProgram(hooks.applicationFolder()));
    program.start();
    return QApplication::exec();
}
