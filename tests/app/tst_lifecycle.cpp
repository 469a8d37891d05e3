// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "BoxText.h"
#include "Controls.h"
#include "Fixture.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "data/Module1.h"
#include "platform/InstanceLock.h"
#include "platform/PrivateFolder.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using hooks::Icon;
using testsupport::Box;
using testsupport::screens::AppFixture;
using testsupport::screens::ReaderScreenDriver;
using testsupport::screens::SearchScreenDriver;

namespace {

// Each constant gives a box's text, icon and title, in that order. The lines are parted by \r\n,
// and the tests compare these strings exactly.
const Box kMissing{QStringLiteral("Sorry ! The Quran database is missing.\r\n"
                                  "Please re-download this product from ivale.example"),
                   Icon::Critical, QStringLiteral("Error !")};
const Box kAnother{
    QStringLiteral("Sorry ! Another instance of this application is already running."),
    Icon::Critical, QStringLiteral("Error !")};
const Box kFarewell{QStringLiteral("Thanks for using \"Mirvane\" by Idris Valemont.\r\n"
                                   "Don't forget mailing me ur feedbacks."),
                    Icon::Information, QStringLiteral("Mirvane.")};

// Notes, in order, each screen as it is unloaded.
void noteUnloads(const app::Program& program, testsupport::FakeHooks& hooks) {
    // The casts give the three pointers one type, which a braced list in a range-based for needs.
    for (QObject* screen : {static_cast<QObject*>(program.searchScreen()),
                            static_cast<QObject*>(program.readerScreen()),
                            static_cast<QObject*>(program.mainMenu())}) {
        // The name is copied when connecting, because destroyed is emitted from the QObject
        // destructor, when the screen's own class is already gone. The hooks are held by reference
        // and must outlive the screens.
        QObject::connect(screen, &QObject::destroyed, [&hooks, name = screen->objectName()] {
            hooks.notes << name + QStringLiteral(" unloaded");
        });
    }
}

}  // namespace

// Tests how the program starts, refuses to start and ends. Runs that end the program go through
// runInChild, and the test then judges them from the returned record: exit code, error line, boxes
// and notes. A start on an empty database is expected to return, so that one runs in the test
// process itself.
class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void startup_refused_data() {
        QTest::addColumn<QString>("database");  // "file", "none" or "folder"
        QTest::addColumn<bool>("anotherRunning");
        QTest::addColumn<Box>("box");
        // What the program prints on standard error as it ends; %1 stands for the database's path.
        QTest::addColumn<QString>("errorLine");
        const QString missing = QStringLiteral("mirvane: the database %1 is missing");
        const QString another =
            QStringLiteral("mirvane: another copy of the program is already running");
        QTest::newRow("missing") << "none" << false << kMissing << missing;
        QTest::newRow("a folder of that name") << "folder" << false << kMissing << missing;
        // Both reasons to refuse hold in this row, so the box that appears shows that the database
        // is looked for before the lock.
        QTest::newRow("missing beats another copy") << "none" << true << kMissing << missing;
        QTest::newRow("another copy running") << "file" << true << kAnother << another;
    }
    // Sets up the folder and the lock as the row asks, starts the program in a child and expects
    // one box, exit code 1 and one error line. The state of the program is noted while the box is
    // up, since there is nothing left to ask afterwards.
    void startup_refused() {
        QFETCH(QString, database);
        QFETCH(bool, anotherRunning);
        QFETCH(Box, box);
        QFETCH(QString, errorLine);
        AppFixture fixture;
        if (database == u"file") {
            fixture.writeDatabase("001.001 x#");
        } else if (database == u"folder") {
            QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("quran.txt")));
        }
        // Declared outside the if, so that it lives until the child run is over.
        platform::InstanceLock otherCopy;
        if (anotherRunning) {
            // A false answer means that no one else had the lock. The test relies on the same call
            // having taken it for otherCopy, which is what the program then runs into.
            QVERIFY(
                !otherCopy.heldByAnother(platform::PrivateFolder::at(fixture.hooks.privateDir()),
                                         fixture.folder.filePath(u"quran.txt"_qs)));
        }
        // Three notes per box: the visible screens joined by commas (empty when there are none),
        // the first surat name (empty until the names are filled in), and whether the private
        // folder has been asked for. Set before the child run, so that the hook is in place there.
        fixture.hooks.onBox = [&](const Box&) {
            fixture.hooks.notes << AppFixture::visibleScreens().join(u',')
                                << Module1::SuratNames[1];
            // A missing database is told before the private folder is made for the lock.
            fixture.hooks.notes << (fixture.hooks.privateFolderAsked > 0 ? u"folder asked"_qs
                                                                         : u"no folder yet"_qs);
        };
        const auto seen = testsupport::runInChild(fixture.hooks, [&] { fixture.program.start(); });
        QVERIFY(seen.ended);
        QCOMPARE(seen.exitCode, 1);
        // The line about another copy has no %1, and replace leaves it as it is.
        QCOMPARE(seen.errorLine, errorLine.replace(u"%1"_qs, fixture.databasePath()));
        QCOMPARE(seen.boxes, QList<Box>{box});
        // Nothing shown or filled.
        QCOMPARE(seen.notes,
                 (QStringList{QString(), QString(),
                              database == u"file" ? u"folder asked"_qs : u"no folder yet"_qs}));
    }

    // A database the user named: the box and the line give its path as typed, and the lock is
    // its own, so a window on another database does not stop it.
    void startup_namedDatabase_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("lockedDatabase");  // "default", "named" or none
        QTest::addColumn<QString>("box");             // %1: the path; empty: it starts
        QTest::addColumn<QString>("errorLine");
        // With a named database both texts put the path in quotes, while the box for the default
        // one shows no path at all.
        QTest::newRow("missing") << false << QString()
                                 << u"Sorry ! The Quran database is missing.\r\n\"%1\""_qs
                                 << u"mirvane: the database \"%1\" is missing"_qs;
        QTest::newRow("another window on the default database")
            << true << u"default"_qs << QString() << QString();
        QTest::newRow("another window on the same database")
            << true << u"named"_qs << kAnother.text
            << u"mirvane: another copy of the program is already running"_qs;
    }
    void startup_namedDatabase() {
        QFETCH(bool, present);
        QFETCH(QString, lockedDatabase);
        QFETCH(QString, box);
        QFETCH(QString, errorLine);
        AppFixture fixture;
        // Written in each row, so in the "missing" row a program that ignored the named path would
        // find this file and start instead of refusing.
        fixture.writeDatabase("001.001 default#");
        const QString named = fixture.folder.filePath(u"mine.txt"_qs);
        if (present) {
            testsupport::writeFile(named, "001.001 mine#");
        }
        platform::InstanceLock otherCopy;
        if (!lockedDatabase.isEmpty()) {
            QVERIFY(!otherCopy.heldByAnother(
                platform::PrivateFolder::at(fixture.hooks.privateDir()),
                lockedDatabase == u"named" ? named : fixture.databasePath()));
        }
        // A second Program on the same hooks, opened on mine.txt. The fixture's own program is not
        // started in this test.
        app::Program program(fixture.hooks, data::Database(named, true));
        const auto seen = testsupport::runInChild(fixture.hooks, [&] {
            program.start();
            fixture.hooks.notes << AppFixture::visibleScreens().join(u',');
            // After a successful start the child has to be ended by hand. Code 0 tells this apart
            // from a refusal, which ends with 1 inside start.
            hooks::endProgram(0);
        });
        QVERIFY(seen.ended);
        // An empty box text marks the rows where the program must start, so the checks for a
        // refusal are skipped.
        if (box.isEmpty()) {
            QCOMPARE(seen.exitCode, 0);
            QVERIFY(seen.boxes.isEmpty());
            QCOMPARE(seen.notes, QStringList{u"Form3"_qs});
            return;
        }
        QCOMPARE(seen.exitCode, 1);
        QCOMPARE(seen.boxes, (QList<Box>{{box.arg(named), Icon::Critical, u"Error !"_qs}}));
        QCOMPARE(seen.errorLine, errorLine.arg(named));
    }

    // An existing file with no records is not a missing database: the start succeeds without a
    // box. The three lists still hold 114 surats, so their names do not depend on the records.
    void startup_emptyDatabase_showsOnlyTheMenuWithEverythingLoaded() {
        AppFixture fixture;
        fixture.writeDatabase({});
        fixture.program.start();
        QVERIFY(fixture.hooks.boxes.isEmpty());
        const QString databasePath = fixture.folder.filePath(u"quran.txt"_qs);
        QCOMPARE(Module1::DatabasePath(fixture.folder.path()), databasePath);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form3"_qs});
        QCOMPARE(
            testsupport::screens::control<QLabel>(*fixture.program.mainMenu(), "lblDescription")
                ->text(),
            u"\r\n Move your cursor on any of the menu items to show its description."_qs);
        const ReaderScreenDriver reader(*fixture.program.readerScreen());
        QCOMPARE(SearchScreenDriver(*fixture.program.searchScreen()).suratList()->count(), 114);
        QCOMPARE(reader.suratList()->count(), 114);
        QCOMPARE(reader.suratList1()->count(), 114);
        // Items count from 0, so item 113 is the last surat, number 114.
        QCOMPARE(reader.suratList()->item(113)->text(), u"114. Al-Nas (Mankind)"_qs);
    }

    void quit_fromEveryScreen_farewellThenUnloadInOrder_data() {
        QTest::addColumn<QString>("screen");
        // The index of the command to click, or -1 to close the window instead.
        QTest::addColumn<int>("exitIndex");
        QTest::newRow("main menu Quit") << "Form3" << int(app::Form3::kQuit);
        QTest::newRow("search Exit") << "Form1" << int(search::screen::Form1::kExit);
        QTest::newRow("reader Exit") << "Form2" << int(reader::screen::Form2::kExit);
        QTest::newRow("main menu close box") << "Form3" << -1;
        QTest::newRow("search close box") << "Form1" << -1;
        QTest::newRow("reader close box") << "Form2" << -1;
    }
    // Whichever screen the user quits from, and by command or close box alike, the result must be
    // the same: one farewell box, exit code 0, no error line, and the screens destroyed in the
    // order Form1, Form2, Form3.
    void quit_fromEveryScreen_farewellThenUnloadInOrder() {
        QFETCH(QString, screen);
        QFETCH(int, exitIndex);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        const auto seen = testsupport::runInChild(fixture.hooks, [&] {
            fixture.program.start();
            // Connected inside the child, since it is the child's screens that are destroyed, and
            // before the quit, so that none is missed.
            noteUnloads(fixture.program, fixture.hooks);
            QWidget* target = fixture.screenNamed(screen);
            // After the start only the main menu is visible, so the search and reader screens must
            // be shown before they are used.
            target->show();
            if (exitIndex < 0) {
                target->close();
            } else {
                testsupport::screens::clickCommand(*target, exitIndex);
            }
        });
        QVERIFY(seen.ended);
        QCOMPARE(seen.exitCode, 0);
        QCOMPARE(seen.errorLine, QString());
        QCOMPARE(seen.boxes, QList<Box>{kFarewell});
        QCOMPARE(seen.notes,
                 (QStringList{u"Form1 unloaded"_qs, u"Form2 unloaded"_qs, u"Form3 unloaded"_qs}));
    }

    // Exit is clicked from inside a running search, so the program ends while the scan is still on
    // the call stack. The child must end and the farewell must be its only box.
    void quit_duringWholeTextSearch_scanNeverResumes() {
        AppFixture fixture;
        // 300 records that all hold the searched word, so that the scan still has work left when
        // the click comes.
        fixture.writeDatabase(
            testsupport::database(testsupport::numberedRecords(1, 300, u"the"_qs)));
        const auto seen = testsupport::runInChild(fixture.hooks, [&] {
            fixture.program.start();
            testsupport::screens::clickCommand(*fixture.program.mainMenu(), app::Form3::kSearch);
            const SearchScreenDriver search(*fixture.program.searchScreen());
            // Set before the search begins, because the click has to come from a yield within it.
            // The driver is captured by reference, which holds because the search runs before the
            // lambda returns.
            fixture.hooks.atYield[2] = [&] { search.click(search::screen::Form1::kExit); };
            search.search(u"the"_qs, false);
        });
        QVERIFY(seen.ended);
        QCOMPARE(seen.boxes, QList<Box>{kFarewell});
    }
};

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
