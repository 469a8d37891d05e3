#include "AppFixture.h"
#include "app/Form3.h"
#include "data/Module1.h"
#include "platform/InstanceLock.h"
#include "reader/Form2.h"
#include "search/Form1.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using platform::Icon;
using testsupport::Box;

namespace {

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
    for (QObject* screen : {static_cast<QObject*>(program.searchScreen()),
                            static_cast<QObject*>(program.readerScreen()),
                            static_cast<QObject*>(program.mainMenu())}) {
        QObject::connect(screen, &QObject::destroyed, [&hooks, name = screen->objectName()] {
            hooks.notes << name + QStringLiteral(" unloaded");
        });
    }
}

}  // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void startup_refused_data() {
        QTest::addColumn<QString>("database");  // "file", "none" or "folder"
        QTest::addColumn<bool>("anotherRunning");
        QTest::addColumn<Box>("box");
        QTest::newRow("missing") << "none" << false << kMissing;
        QTest::newRow("a folder of that name") << "folder" << false << kMissing;
        QTest::newRow("missing beats another copy") << "none" << true << kMissing;
        QTest::newRow("another copy running") << "file" << true << kAnother;
    }
    void startup_refused() {
        QFETCH(QString, database);
        QFETCH(bool, anotherRunning);
        QFETCH(Box, box);
        AppFixture fixture;
        if (database == u"file") {
            fixture.writeDatabase("001.001 x#");
        } else if (database == u"folder") {
            QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("quran.txt")));
        }
        platform::InstanceLock otherCopy;
        if (anotherRunning) {
            QVERIFY(!otherCopy.heldByAnother(fixture.hooks.privateDir));
        }
        fixture.hooks.onBox = [&](const Box&) {
            fixture.hooks.notes << AppFixture::visibleScreens().join(u',')
                                << Module1::SuratNames[1];
        };
        const auto seen = testsupport::runInChild(fixture.hooks, [&] { fixture.program.start(); });
        QVERIFY(seen.ended);
        QCOMPARE(seen.boxes, QList<Box>{box});
        QCOMPARE(seen.notes, (QStringList{QString(), QString()}));  // nothing shown or filled
    }

    void startup_emptyDatabase_showsOnlyTheMenuWithEverythingLoaded() {
        AppFixture fixture;
        fixture.writeDatabase({});
        fixture.program.start();
        QVERIFY(fixture.hooks.boxes.isEmpty());
        const QString databasePath = fixture.folder.filePath(u"quran.txt"_qs);
        QCOMPARE(Module1::DatabasePath, databasePath);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form3"_qs});
        QCOMPARE(
            static_cast<QLabel*>(AppFixture::child(fixture.program.mainMenu(), "lblDescription"))
                ->text(),
            u"\r\n Move your cursor on any of the menu items to show its description."_qs);
        auto* searchList =
            static_cast<QComboBox*>(AppFixture::child(fixture.program.searchScreen(), "SuratList"));
        auto* readerList = static_cast<QListWidget*>(
            AppFixture::child(fixture.program.readerScreen(), "SuratList"));
        auto* readerCombo = static_cast<QComboBox*>(
            AppFixture::child(fixture.program.readerScreen(), "SuratList1"));
        QCOMPARE(searchList->count(), 114);
        QCOMPARE(readerList->count(), 114);
        QCOMPARE(readerCombo->count(), 114);
        QCOMPARE(readerList->item(113)->text(), u"114. Al-Nas (Mankind)"_qs);
    }

    void quit_fromEveryScreen_farewellThenUnloadInOrder_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("exitIndex");
        QTest::newRow("main menu Quit") << "Form3" << 3;
        QTest::newRow("search Exit") << "Form1" << 3;
        QTest::newRow("reader Exit") << "Form2" << 4;
        QTest::newRow("main menu close box") << "Form3" << -1;
        QTest::newRow("search close box") << "Form1" << -1;
    }
    void quit_fromEveryScreen_farewellThenUnloadInOrder() {
        QFETCH(QString, screen);
        QFETCH(int, exitIndex);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        const auto seen = testsupport::runInChild(fixture.hooks, [&] {
            fixture.program.start();
            noteUnloads(fixture.program, fixture.hooks);
            QWidget* target =
                screen == u"Form1"   ? static_cast<QWidget*>(fixture.program.searchScreen())
                : screen == u"Form2" ? static_cast<QWidget*>(fixture.program.readerScreen())
                                     : static_cast<QWidget*>(fixture.program.mainMenu());
            target->show();
            if (exitIndex < 0) {
                target->close();
            } else {
                QTest::mouseClick(
                    target->findChild<QWidget*>(u"CommandButton_%1"_qs.arg(exitIndex)),
                    Qt::LeftButton);
            }
        });
        QVERIFY(seen.ended);
        QCOMPARE(seen.boxes, QList<Box>{kFarewell});
        QCOMPARE(seen.notes,
                 (QStringList{u"Form1 unloaded"_qs, u"Form2 unloaded"_qs, u"Form3 unloaded"_qs}));
    }

    void quit_duringWholeTextSearch_scanNeverResumes() {
        AppFixture fixture;
        QByteArray records;
        for (int i = 1; i <= 300; ++i) {
            records += QByteArray("001.") + QByteArray::number(i).rightJustified(3, '0') + " the#";
        }
        fixture.writeDatabase(records);
        const auto seen = testsupport::runInChild(fixture.hooks, [&] {
            fixture.program.start();
            QTest::mouseClick(AppFixture::child(fixture.program.mainMenu(), "CommandButton_0"),
                              Qt::LeftButton);
            static_cast<QLineEdit*>(
                AppFixture::child(fixture.program.searchScreen(), "txtSearchText"))
                ->setText(u"the"_qs);
            fixture.hooks.atYield[2] = [&] {
                QTest::mouseClick(
                    AppFixture::child(fixture.program.searchScreen(), "CommandButton_3"),
                    Qt::LeftButton);
            };
            QTest::mouseClick(AppFixture::child(fixture.program.searchScreen(), "CommandButton_0"),
                              Qt::LeftButton);
        });
        QVERIFY(seen.ended);
        QCOMPARE(seen.boxes, QList<Box>{kFarewell});
    }
};

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
