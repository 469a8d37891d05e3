// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each screen of the real program, offscreen, after a typical request, on the default
// database or on an installed text searched for a word of it:
//   QT_QPA_PLATFORM=offscreen build/bin/mirvane-screenshots docs
//   QT_QPA_PLATFORM=offscreen build/bin/mirvane-screenshots shots ar الرحمن
#include "Controls.h"
#include "FakeHooks.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "app/Program.h"
#include "data/Database.h"
#include "data/DatabaseChoice.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "ui/LabelButton.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextStream>

using testsupport::screens::ReaderScreenDriver;
using testsupport::screens::SearchScreenDriver;

namespace {

bool save(QWidget* screen, const QString& path) {
    QCoreApplication::processEvents();
    return screen->grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 4) {
        QTextStream(stderr) << "usage: mirvane-screenshots <output folder> [<code> <word>]\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::optional<QString> code =
        argc == 4 ? std::optional(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    const QString word = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("mercy");
    const QString prefix = code ? *code + u'-' : QString();
    // Answers every box at once and cancels every dialog, so the screens are drawn unattended.
    testsupport::FakeHooks hooks;
    hooks.appFolder = QCoreApplication::applicationDirPath();
    std::variant<data::Database, QString> database =
        data::DatabaseChoice::choose(std::nullopt, code, hooks.appFolder);
    if (const QString* why = std::get_if<QString>(&database)) {
        QTextStream(stderr) << "mirvane-screenshots: " << *why << '\n';
        return 2;
    }
    app::Program program(hooks, std::get<data::Database>(database));
    program.start();
    app::Form3* const menu = program.mainMenu();
    const SearchScreenDriver search(*program.searchScreen());
    const ReaderScreenDriver reader(*program.readerScreen());

    QTest::mouseMove(
        menu, testsupport::screens::commandButton(*menu, app::Form3::kSearch)->geometry().center());
    bool ok = save(menu, out.filePath(prefix + u"main-menu.png"));

    testsupport::screens::clickCommand(*menu, app::Form3::kSearch);
    search.setQuery(word, false);
    search.click(search::screen::Form1::kSearch);
    ok = save(program.searchScreen(), out.filePath(prefix + u"search-screen.png")) && ok;

    search.click(search::screen::Form1::kGotoMainScreen);
    testsupport::screens::clickCommand(*menu, app::Form3::kView);
    reader.showSurat(1);
    ok = save(program.readerScreen(), out.filePath(prefix + u"reader-screen.png")) && ok;

    return ok ? 0 : 1;
}
