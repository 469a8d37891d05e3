// SPDX-License-Identifier: GPL-3.0-or-later
// The program's screens, started by the command with no arguments but the database's.
#include "Program.h"
#include "cli/Arguments.h"
#include "data/Database.h"
#include "data/DatabaseChoice.h"
#include "platform/ErrorLine.h"
#include "platform/ExecutableFolder.h"
#include "platform/MessageHandler.h"
#include "platform/PrivateFolder.h"
#include "platform/StandardDescriptors.h"
#include "ui/Look.h"
#include "widgets/Display.h"
#include "widgets/QtHooks.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;

void tell(const QString& line) {
    std::fputs(qPrintable(platform::errorLine(line) + u'\n'), stderr);
}

// The database the window opens, chosen from the words it was started with as the command line
// chooses (the two read them alike); false when they are refused, as told on standard error.
// Anything but the database's options is the command line's to answer. Chosen before the display
// is opened, so that a refusal needs none.
bool chooseDatabase(int argc, char* argv[], std::optional<data::Database>& database) {
    QByteArrayList words;
    for (int i = 1; i < argc; ++i) {
        words.append(QByteArray(argv[i]));
    }
    std::variant<cli::Arguments, cli::Arguments::Error> read = cli::Arguments::read(words);
    if (const auto* error = std::get_if<cli::Arguments::Error>(&read)) {
        tell(error->line);
        return false;
    }
    const cli::Arguments& options = std::get<cli::Arguments>(read);
    if (options.more) {
        tell(QStringLiteral("the window takes only --database or --translation"));
        return false;
    }
    const QString folder = platform::executableFolder();
    if (!options.database && !options.translation) {
        database = data::Database::besideProgram(folder);
        return true;  // the default; no folder known is told by the start-up
    }
    std::variant<data::Database, QString> chosen =
        data::DatabaseChoice::choose(options.database, options.translation, folder);
    if (const QString* why = std::get_if<QString>(&chosen)) {
        tell(*why);
        return false;
    }
    database = std::get<data::Database>(chosen);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    platform::fillStandardDescriptors();
    platform::installMessageHandler();
    std::optional<data::Database> database;
    if (!chooseDatabase(argc, argv, database)) {
        return kUsageError;
    }
    // A window that finds no database only tells so: it makes no folder of its own for Qt.
    platform::PrivateFolder::checkRuntimeFolderForQt(database && database->present());
    const std::unique_ptr<QApplication> application = widgets::openDisplay(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirvane"));
    QApplication::setDesktopFileName(QStringLiteral("example.mirvane.Mirvane"));
    QApplication::setWindowIcon(ui::look::windowIcon());
    widgets::QtHooks hooks;  // the real dialogs and beep
    app::Program program(hooks, std::move(database));
    program.start();
    return QApplication::exec();
}
