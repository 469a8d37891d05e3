// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each screen of the real program, offscreen, after a typical request:
//   QT_QPA_PLATFORM=offscreen build/bin/mirvane-screenshots docs
#include "Controls.h"
#include "FakeHooks.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "app/Program.h"
#include "data/Database.h"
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
    if (argc != 2) {
        QTextStream(stderr) << "usage: mirvane-screenshots <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Answers every box at once and cancels every dialog, so the screens are drawn unattended.
    testsupport::FakeHooks hooks;
    hooks.appFolder = QCoreApplication::applicationDirPath();
    app::Program program(hooks, data::Database::besideProgram(hooks.appFolder));
    program.start();
    app::Form3* const menu = program.mainMenu();
    const SearchScreenDriver search(*program.searchScreen());
    const ReaderScreenDriver reader(*program.readerScreen());

    QTest::mouseMove(
        menu, testsupport::screens::commandButton(*menu, app::Form3::kSearch)->geometry().center());
    bool ok = save(menu, out.filePath(QStringLiteral("main-menu.png")));

    testsupport::screens::clickCommand(*menu, app::Form3::kSearch);
    search.enterText(QStringLiteral("mercy"));
    search.click(search::screen::Form1::kSearch);
    ok = save(program.searchScreen(), out.filePath(QStringLiteral("search-screen.png"))) && ok;

    search.click(search::screen::Form1::kGotoMainScreen);
    testsupport::screens::clickCommand(*menu, app::Form3::kView);
    reader.showSurat(1);
    ok = save(program.readerScreen(), out.filePath(QStringLiteral("reader-screen.png"))) && ok;

    return ok ? 0 : 1;
}
