// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxText.h"
#include "FakeHooks.h"
#include "Fixture.h"
#include "ReaderFixture.h"
#include "widgets/RichTextBox.h"

#include <QLabel>
#include <QTest>

using testsupport::database;
using testsupport::describe;
using testsupport::numberedRecords;
using testsupport::screens::ReaderFixture;

namespace {

// 310 records: a display of surat 2 or a lookup of its last ayat yields three times.
const QByteArray kLong = database(numberedRecords(1, 150) + numberedRecords(2, 160));

// The values travel through the data tables as plain int. The command column next to them is a
// different numbering: it picks the button to click, and there 0 is the surat view, 1 the ayat
// view and 2 the save.
enum Request { kSurat = 0, kAyat = 1 };

// Box texts here have the form that describe() gives: title, icon and message, parted by bars.
const QString kUnexpected = QStringLiteral(
    "Error ! | critical | Sorry ! An unexpected error occurred.\r\n"
    "Please contact the software developer.");
const QString kBaqaraShown =
    QStringLiteral("Mirvane. | information | \"002. Al-Baqara (The Cow)\" has been displayed !");
const QString kBaqaraStatus = QStringLiteral("002. Al-Baqara (The Cow)  |  Ayats : 160");
const QString kNotFound = QStringLiteral(
    "Mirvane ! | information | Sorry ! The Ayat was not found !\r\n"
    "Make sure that u have entered a correct Ayat number.");

// The expected text is built from the same numberedRecords(2, 160) that fills the second part of
// kLong, so the two change together.
QString suratTwoShown() {
    return testsupport::listed(numberedRecords(2, 160)) + u"\r\n";
}

// Starts a display of surat 2, or a lookup of ayatText in surat 2.
void start(ReaderFixture& fixture, int request, const QString& ayatText = QStringLiteral("160")) {
    // The default ayat, 160, is the last of the 310 records, so a lookup has to read the whole
    // file just as a display does.
    if (request == kSurat) {
        fixture.screen.showSurat(2);
    } else {
        fixture.screen.showAyat(2, ayatText);
    }
}

}  // namespace

// Shows what happens when the user clicks while a surat display or ayat lookup is still reading
// the database. Each test plants a click in hooks.atYield, calls start(), and the click then runs
// nested inside that call when the scan yields. Afterwards the test checks the boxes, the results,
// the status and the number of yields, to show whether the interrupted request still finished as
// asked. FakeHooks is created before the fixture in each test, so it also outlives it.
class ReaderDuringScanTest : public QObject {
    Q_OBJECT

private slots:
    void clickDuringScan_data();
    void clickDuringScan();
    void saveDuringAyatLookup();
    void gotoMainScreenDuringScan_data();
    void gotoMainScreenDuringScan();
    void exitDuringScan_data();
    void exitDuringScan();
};

// A second view request during a scan is refused with a box, and the first request then finishes
// with its own surat or ayat. For a display, the boxes column lists the refusal first and the
// closing message second.
void ReaderDuringScanTest::clickDuringScan_data() {
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("command");
    // What the user sets just before the click: list selection, ayat view's surat and number.
    QTest::addColumn<int>("listSurat");
    QTest::addColumn<int>("ayatSurat");
    QTest::addColumn<QString>("ayatText");
    QTest::addColumn<QString>("nestedBox");
    QTest::addColumn<QString>("resultsDuringBox");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("status");

    // The typed number is checked before the running scan matters, so "x" brings this box and not
    // the unexpected error.
    const QString invalid =
        QStringLiteral("Error ! | information | Please enter a valid Ayat number !");
    const QString nothing =
        QStringLiteral("Mirvane | information | There is nothing in the results box to save !");
    const QString found = QStringLiteral("002.160 text 160");
    const QString done = QStringLiteral("Done ... ");

    // The list is moved to surat 1 before the click, yet the results and status are still those of
    // surat 2: the running display keeps the surat it started with.
    QTest::newRow("surat view during a surat display, other surat selected")
        << int(kSurat) << 0 << 1 << 0 << "20" << kUnexpected << QString()
        << QStringList{kUnexpected, kBaqaraShown} << suratTwoShown() << kBaqaraStatus;
    QTest::newRow("ayat view during a surat display")
        << int(kSurat) << 1 << 2 << 1 << "5" << kUnexpected << QString()
        << QStringList{kUnexpected, kBaqaraShown} << suratTwoShown() << kBaqaraStatus;
    QTest::newRow("ayat view failing its check during a surat display")
        << int(kSurat) << 1 << 2 << 1 << "x" << invalid << QString()
        << QStringList{invalid, kBaqaraShown} << suratTwoShown() << kBaqaraStatus;
    // A display has already emptied the results box by the time it yields, so the save finds
    // nothing to write.
    QTest::newRow("save during a surat display")
        << int(kSurat) << 2 << 2 << 0 << "20" << nothing << QString()
        << QStringList{nothing, kBaqaraShown} << suratTwoShown() << kBaqaraStatus;
    // Here the box is empty during the message although the lookup had left "before" in it: the
    // refused surat view empties the results before it fails. The lookup then puts its own record
    // there.
    QTest::newRow("surat view during an ayat lookup")
        << int(kAyat) << 0 << 1 << 2 << "160" << kUnexpected << QString()
        << QStringList{kUnexpected} << found << done;
    // Unlike the surat view, a refused ayat view leaves the old text alone. A lookup that finds
    // its ayat shows no box of its own, so the refusal is the only one.
    QTest::newRow("ayat view during an ayat lookup, other ayat typed")
        << int(kAyat) << 1 << 0 << 1 << "5" << kUnexpected << QStringLiteral("before")
        << QStringList{kUnexpected} << found << done;
}

void ReaderDuringScanTest::clickDuringScan() {
    QFETCH(int, request);
    QFETCH(int, command);
    QFETCH(int, listSurat);
    QFETCH(int, ayatSurat);
    QFETCH(QString, ayatText);
    QFETCH(QString, nestedBox);
    QFETCH(QString, resultsDuringBox);
    QFETCH(QStringList, boxes);
    QFETCH(QString, results);
    QFETCH(QString, status);

    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kLong);
    // Known old text makes it possible to tell a results box that was emptied from one that was
    // not touched.
    fixture.screen.results()->setText(QStringLiteral("before"));
    QString seenResults;
    QString seenStatus;
    hooks.onBox = [&](const testsupport::Box& box) {
        // Only the first box that matches is recorded. If none does, seenStatus stays null and the
        // comparison with "Please Wait !" fails, so a missing box cannot pass unnoticed.
        if (describe(box) == nestedBox && seenStatus.isNull()) {
            seenResults = fixture.screen.results()->text();
            seenStatus = fixture.screen.status()->text();
        }
    };
    // The selections are changed before the click, so they also test that the running scan does
    // not read them again.
    hooks.atYield[1] = [&] {
        fixture.screen.selectSurat(listSurat);
        fixture.screen.chooseAyatSurat(ayatSurat);
        fixture.screen.setAyatNo(ayatText);
        fixture.screen.click(command);
    };

    start(fixture, request);

    QCOMPARE(describe(hooks.boxes), boxes);
    QCOMPARE(seenResults, resultsDuringBox);
    QCOMPARE(seenStatus, QStringLiteral("Please Wait !"));
    QCOMPARE(fixture.screen.results()->text(), results);
    QCOMPARE(fixture.screen.status()->text(), status);
    // One yield per hundred records read gives three for 310. The refused click must not add to
    // them.
    QCOMPARE(hooks.yields, 3);
}

// A lookup keeps the old result on the screen until it ends, so a save during the scan writes that
// old result.
void ReaderDuringScanTest::saveDuringAyatLookup() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kLong);
    // Found at the fifth record, before the first yield, so the three yields counted at the end
    // all belong to the second lookup.
    fixture.screen.showAyat(1, QStringLiteral("5"));
    QCOMPARE(fixture.screen.results()->text(), QStringLiteral("001.005 text 5"));

    const QString target = fixture.folder() + u"/during.txt";
    // Queues the path that the save will be given as the user's answer.
    hooks.saveAnswers << target;
    QString statusDuringSave;
    hooks.atYield[1] = [&] {
        statusDuringSave = fixture.screen.status()->text();
        fixture.screen.click(reader::screen::Form2::kSave);
    };
    start(fixture, kAyat);

    QCOMPARE(statusDuringSave, QStringLiteral("Please Wait !"));
    // The file holds the earlier ayat followed by a line break, not the one being looked up.
    QCOMPARE(testsupport::readFile(target), QByteArray("001.005 text 5\r\n"));
    QCOMPARE(describe(hooks.boxes),
             QStringList{u"Result Saved ! | information | The result has been saved successfully "
                         u"to \"" +
                         target + u"\""});
    QCOMPARE(fixture.screen.results()->text(), QStringLiteral("002.160 text 160"));
    QCOMPARE(fixture.screen.status()->text(), QStringLiteral("Done ... "));
    QCOMPARE(hooks.yields, 3);
}

void ReaderDuringScanTest::gotoMainScreenDuringScan_data() {
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("ayatText");
    QTest::addColumn<QString>("closingBox");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("status");
    QTest::newRow("surat display")
        << int(kSurat) << QString() << kBaqaraShown << suratTwoShown() << kBaqaraStatus;
    // No record has the number 999, so this lookup also reads all 310 records and closes with a
    // box.
    QTest::newRow("ayat lookup finding nothing")
        << int(kAyat) << "999" << kNotFound << QString() << QStringLiteral("Done ... ");
}

void ReaderDuringScanTest::gotoMainScreenDuringScan() {
    QFETCH(int, request);
    QFETCH(QString, ayatText);
    QFETCH(QString, closingBox);
    QFETCH(QString, results);
    QFETCH(QString, status);

    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kLong);
    // Starts as true so that the test fails if no box appears at all.
    bool visibleDuringBox = true;
    hooks.onBox = [&](const testsupport::Box&) { visibleDuringBox = fixture.form.isVisible(); };
    hooks.atYield[1] = [&] { fixture.screen.click(reader::screen::Form2::kGotoMainScreen); };

    start(fixture, request, ayatText);

    // Leaving the screen does not stop the scan: the form is hidden at once, but the closing box
    // still comes and the hidden form still gets its results and status.
    QCOMPARE(fixture.gotoMainScreenRuns, 1);
    QVERIFY(!fixture.form.isVisible());
    QCOMPARE(describe(hooks.boxes), QStringList{closingBox});
    QVERIFY(!visibleDuringBox);
    QCOMPARE(fixture.screen.results()->text(), results);
    QCOMPARE(fixture.screen.status()->text(), status);
    QCOMPARE(hooks.yields, 3);
}

void ReaderDuringScanTest::exitDuringScan_data() {
    QTest::addColumn<int>("request");
    QTest::newRow("surat display") << int(kSurat);
    QTest::newRow("ayat lookup") << int(kAyat);
}

void ReaderDuringScanTest::exitDuringScan() {
    QFETCH(int, request);

    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kLong);
    // The lambda can write hooks:: although a local variable has the same name, because a name
    // before :: is looked up only among namespaces, types and templates.
    fixture.quitProgram = [] {
        hooks::current().messageBox(QStringLiteral("Farewell"), hooks::Icon::Information,
                                    QStringLiteral("Goodbye"));
        hooks::endProgram();
    };
    hooks.atYield[1] = [&] {
        // Noted before the click, since the click ends the program and nothing after it would run.
        hooks.notes << QStringLiteral("exit clicked");
        fixture.screen.click(reader::screen::Form2::kExit);
    };

    // The quit handler really ends the program, so the request runs through runInChild, and the
    // checks use the notes and boxes that come back from there.
    const testsupport::ChildResult child = testsupport::runInChild(hooks, [&] {
        start(fixture, request);
        hooks.notes << QStringLiteral("scan resumed");
    });

    QVERIFY(child.ended);
    // The missing "scan resumed" note proves that start() never returned after the exit.
    QCOMPARE(child.notes, QStringList{QStringLiteral("exit clicked")});
    QCOMPARE(describe(child.boxes),
             QStringList{QStringLiteral("Goodbye | information | Farewell")});
}

QTEST_MAIN(ReaderDuringScanTest)
#include "tst_readerduringscan.moc"
