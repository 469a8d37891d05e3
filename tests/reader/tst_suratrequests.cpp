// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxText.h"
#include "FakeHooks.h"
#include "Fixture.h"
#include "ReaderFixture.h"
#include "platform/widgets/RichTextBox.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using testsupport::database;
using testsupport::describe;
using testsupport::numberedRecords;
using testsupport::screens::ReaderFixture;

namespace {

// Asks the reader screen for whole surats and checks what the user gets: results text, status
// line, message boxes and the number of yields made during the scan. Each row of view_data() holds
// a database and the expected outcome, and view() runs it on a new fixture. The rows cover normal
// blocks, odd records, the limit of the count and a database that cannot be read. A last test
// shows that a failed request does not spoil the next one.
const QString kFatiha = QStringLiteral("001. Al-Fatiha (The Opening)");
const QString kBaqara = QStringLiteral("002. Al-Baqara (The Cow)");
const QString kImran = QStringLiteral("003. Al-Imran (The Family of Imran)");
const QString kStart = QStringLiteral("Select a Surat :");
const QString kOld = QStringLiteral("old results");

// Follows the form describe() gives a box: title, icon and text, parted by bars.
QString displayed(const QString& entry) {
    return u"Mirvane. | information | \"" + entry + u"\" has been displayed !";
}

// Both a count that overflows and a database that cannot be opened end in this one box.
const QString kUnexpected = QStringLiteral(
    "Error ! | critical | Sorry ! An unexpected error occurred.\r\n"
    "Please contact the software developer.");

// A surat display: the records listed, and a line break after the last.
QString blocks(const QStringList& records) {
    return testsupport::listed(records) + u"\r\n";
}

}  // namespace

class SuratRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void view_data();
    void view();
    void failureLeavesDatabaseFree();
};

void SuratRequestsTest::view_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("place");  // "file", "missing" or "folder"
    QTest::addColumn<int>("surat");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("yields");

    // The record 001.003 stands apart from its block, between surats 2 and 3, so a view of surat 1
    // that included it would have scanned too far.
    const QByteArray twoSurats =
        database({QStringLiteral("001.001 a"), QStringLiteral("001.002 b"),
                  QStringLiteral("002.001 c"), QStringLiteral("002.002 d"),
                  QStringLiteral("001.003 second block"), QStringLiteral("003.001 e")});

    QTest::newRow("first surat stops at the next surat")
        << twoSurats << "file" << 1 << blocks({"001.001 a", "001.002 b"})
        << kFatiha + u"  |  Ayats : 2" << QStringList{displayed(kFatiha)} << 0;
    QTest::newRow("later surat after passing others")
        << twoSurats << "file" << 2 << blocks({"002.001 c", "002.002 d"})
        << kBaqara + u"  |  Ayats : 2" << QStringList{displayed(kBaqara)} << 0;
    QTest::newRow("last surat read to the end")
        << twoSurats << "file" << 3 << blocks({"003.001 e"}) << kImran + u"  |  Ayats : 1"
        << QStringList{displayed(kImran)} << 0;
    // Surat 0 stands for no selection. The expected results are empty although view() puts old
    // text there first, so even a refused request clears the box.
    QTest::newRow("nothing selected")
        << twoSurats << "file" << 0 << QString() << kStart
        << QStringList{"Error ! | information | Please select a surat first !"} << 0;
    // A surat without records is no error: the box shows a lone line break, the count is 0 and the
    // usual message appears.
    QTest::newRow("surat with no records")
        << twoSurats << "file" << 4 << QStringLiteral("\r\n")
        << QStringLiteral("004. An-Nisa (The Women)  |  Ayats : 0")
        << QStringList{displayed(QStringLiteral("004. An-Nisa (The Women)"))} << 0;
    QTest::newRow("empty file") << QByteArray() << "file" << 1 << QStringLiteral("\r\n")
                                << kFatiha + u"  |  Ayats : 0" << QStringList{displayed(kFatiha)}
                                << 0;
    QTest::newRow("line breaks kept, text after the last # dropped")
        << QByteArray("001.001 a\r\nb\r\n#001.002 c\n#001.003 unended") << "file" << 1
        << blocks({"001.001 a\r\nb\r\n", "001.002 c\n"}) << kFatiha + u"  |  Ayats : 2"
        << QStringList{displayed(kFatiha)} << 0;
    // Two marks in a row enclose an empty record. It does not match 001, so it ends the block and
    // 001.002 is not reached.
    QTest::newRow("empty record ends the block")
        << QByteArray("001.001 a##001.002 b#") << "file" << 1 << blocks({"001.001 a"})
        << kFatiha + u"  |  Ayats : 1" << QStringList{displayed(kFatiha)} << 0;
    // The first three characters decide: "00" is too short, the next record starts with a line
    // break and the third gives "01.". They come before the block, so they are skipped and 001.003
    // is still found.
    QTest::newRow("malformed keys match no surat")
        << QByteArray("00#\r\n001.001 after a break#01.002 short#001.003 a#") << "file" << 1
        << blocks({"001.003 a"}) << kFatiha + u"  |  Ayats : 1" << QStringList{displayed(kFatiha)}
        << 0;

    // The 100th record read is the one that ends the block: the yield comes before it is compared.
    QTest::newRow("yield at the 100th record, the stopping one")
        << database(numberedRecords(1, 99) + numberedRecords(2, 1)) << "file" << 1
        << blocks(numberedRecords(1, 99)) << kFatiha + u"  |  Ayats : 99"
        << QStringList{displayed(kFatiha)} << 1;
    // Passed-over records count as well: 150 + 160 = 310 records read give yields at 100, 200 and
    // 300.
    QTest::newRow("yields count every record read")
        << database(numberedRecords(1, 150) + numberedRecords(2, 160)) << "file" << 2
        << blocks(numberedRecords(2, 160)) << kBaqara + u"  |  Ayats : 160"
        << QStringList{displayed(kBaqara)} << 3;

    const QStringList most(32767, QStringLiteral("001"));
    QTest::newRow("32767 ayats still counted")
        << database(most) << "file" << 1 << blocks(most) << kFatiha + u"  |  Ayats : 32767"
        << QStringList{displayed(kFatiha)} << 327;
    // The failure comes at record 32768, after 327 yields. No partial results are shown, and the
    // status keeps its waiting text.
    QTest::newRow("32768 ayats overflow the count")
        << database(most + QStringList{QStringLiteral("001")}) << "file" << 1 << QString()
        << QStringLiteral("Please Wait !") << QStringList{kUnexpected} << 327;

    // Opening fails before a record is read, hence no yields.
    QTest::newRow("database removed")
        << QByteArray() << "missing" << 1 << QString() << QStringLiteral("Please Wait !")
        << QStringList{kUnexpected} << 0;
    QTest::newRow("database replaced by a folder")
        << QByteArray() << "folder" << 1 << QString() << QStringLiteral("Please Wait !")
        << QStringList{kUnexpected} << 0;
}

void SuratRequestsTest::view() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, place);
    QFETCH(int, surat);
    QFETCH(QString, results);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    QFETCH(int, yields);

    testsupport::FakeHooks hooks;
    ReaderFixture fixture(bytes);
    // Done after the fixture is built, so the database vanishes or turns into a folder under a
    // screen that is already loaded.
    fixture.placeDatabase(place);
    // Old text makes it visible whether a request cleared the box; on a new screen it would be
    // empty anyway.
    fixture.screen.results()->setText(kOld);

    fixture.screen.showSurat(surat);

    QCOMPARE(fixture.screen.results()->text(), results);
    QCOMPARE(fixture.screen.status()->text(), status);
    QCOMPARE(describe(hooks.boxes), boxes);
    QCOMPARE(hooks.yields, yields);
}

void SuratRequestsTest::failureLeavesDatabaseFree() {
    testsupport::FakeHooks hooks;
    // The first request fails with the file open and one record still unread. The second must open
    // the same file again and get past the 32768 records of surat 1, which it skips without
    // counting them as ayats.
    ReaderFixture fixture(database(QStringList(32768, QStringLiteral("001")) +
                                   QStringList{QStringLiteral("002.001 next")}));
    fixture.screen.showSurat(1);
    QCOMPARE(describe(hooks.boxes), QStringList{kUnexpected});

    fixture.screen.showSurat(2);
    QCOMPARE(fixture.screen.results()->text(), blocks({"002.001 next"}));
    // The error box of the first request is still in the list, so the last one is compared.
    QCOMPARE(describe(hooks.boxes.last()), displayed(kBaqara));
}

QTEST_MAIN(SuratRequestsTest)
#include "tst_suratrequests.moc"
