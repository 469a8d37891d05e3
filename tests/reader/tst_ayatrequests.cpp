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

// Puts an ayat number and a surat into the reader screen and checks the four things a request
// leaves behind: results, status, boxes and yields. Each table row gets its own hooks and fixture,
// and the results box is first filled with this text, so that a request that leaves the box alone
// can be told from one that empties it. The last test looks at the screen while the box is still
// open, which the table cannot do.
const QString kOld = QStringLiteral("old results");
// The status before any request, expected again wherever an input check refuses one.
const QString kStart = QStringLiteral("Select a Surat :");
// The trailing space is part of the text, as the comparison is exact.
const QString kDone = QStringLiteral("Done ... ");
// Boxes are compared in the form describe gives them: title, icon and message, parted by bars.
const QString kNotFound = QStringLiteral(
    "Mirvane ! | information | Sorry ! The Ayat was not found !\r\n"
    "Make sure that u have entered a correct Ayat number.");
const QString kUnexpected = QStringLiteral(
    "Error ! | critical | Sorry ! An unexpected error occurred.\r\n"
    "Please contact the software developer.");

QString inputError(const QString& text) {
    return u"Error ! | information | " + text;
}

// Surat 2 holds a record for each key the formatting can give, plus records whose keys look close.
const QByteArray kKeys = database({
                             QStringLiteral("001.001 a"),
                             QStringLiteral("001.002 b"),
                             QStringLiteral("2.255 no leading zeros"),
                             QStringLiteral("002.007 seven"),
                             QStringLiteral("002.008 eight"),
                             QStringLiteral("002.020 twenty"),
                             QStringLiteral("002.100 hundred"),
                             QStringLiteral("002.000 zero"),
                             QStringLiteral("002.-001 minus one"),
                             QStringLiteral("002.1000 thousand"),
                             QStringLiteral("002.007 seven again"),
                             QStringLiteral("003.001 with\r\nline breaks\r\n"),
                         }) +
                         "004.001 unended";

}  // namespace

class AyatRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void view_data();
    void view();
    void notFoundEmptiesAfterTheMessage();
};

// Every row must give its values in the order of these columns; view fetches them by name.
void AyatRequestsTest::view_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("place");  // "file", "missing" or "folder"
    QTest::addColumn<int>("surat");
    QTest::addColumn<QString>("ayat");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("yields");

    const QStringList none;
    QTest::newRow("20") << kKeys << "file" << 2 << "20"
                        << "002.020 twenty" << kDone << none << 0;
    // Two records have the key 002.007; the earlier one in the file is shown.
    QTest::newRow("7, the first of two") << kKeys << "file" << 2 << "7"
                                         << "002.007 seven" << kDone << none << 0;
    QTest::newRow("07") << kKeys << "file" << 2 << "07"
                        << "002.007 seven" << kDone << none << 0;
    QTest::newRow("7 and a space") << kKeys << "file" << 2 << "7 "
                                   << "002.007 seven" << kDone << none << 0;
    // The number is rounded before the key is made: 7.5 becomes 8, so the key is 002.008.
    QTest::newRow("7.5 rounds up") << kKeys << "file" << 2 << "7.5"
                                   << "002.008 eight" << kDone << none << 0;
    // Exponents are read as numbers: 1e2 is 100, so the key is 002.100.
    QTest::newRow("1e2") << kKeys << "file" << 2 << "1e2"
                         << "002.100 hundred" << kDone << none << 0;
    // Zero is not refused as input; it is padded to 002.000 and looked up like any other number.
    QTest::newRow("0") << kKeys << "file" << 2 << "0"
                       << "002.000 zero" << kDone << none << 0;
    QTest::newRow("line breaks kept, nothing added") << kKeys << "file" << 3 << "1"
                                                     << "003.001 with\r\nline breaks\r\n"
                                                     << kDone << none << 0;

    // A miss still ends with the done status, but with an empty results box and one message.
    const QStringList notFound{kNotFound};
    // The key is 002.-001 and a record begins with exactly that, yet it is not found, because a
    // key longer than seven characters matches nothing.
    QTest::newRow("-1 gives an eight-character key")
        << kKeys << "file" << 2 << "-1" << QString() << kDone << notFound << 0;
    // 1e3 is 1000, which gives 002.1000; the record with that key is missed for the same reason.
    QTest::newRow("1e3 gives an eight-character key")
        << kKeys << "file" << 2 << "1e3" << QString() << kDone << notFound << 0;
    QTest::newRow("999") << kKeys << "file" << 2 << "999" << QString() << kDone << notFound << 0;
    // The key looked for is 002.255, while the record begins 2.255.
    QTest::newRow("key written without zeros never matches")
        << kKeys << "file" << 2 << "255" << QString() << kDone << notFound << 0;
    // The number is not checked against the size of the surat; the miss comes from the scan for
    // 001.020.
    QTest::newRow("20 in a surat of two ayats")
        << kKeys << "file" << 1 << "20" << QString() << kDone << notFound << 0;
    QTest::newRow("record after the last # is never found")
        << kKeys << "file" << 4 << "1" << QString() << kDone << notFound << 0;
    QTest::newRow("empty file") << QByteArray() << "file" << 1 << "1" << QString() << kDone
                                << notFound << 0;

    // The checks run in the order of these three messages, and the first to fail is the only one
    // reported. They come before the request touches the screen, so the old results and the
    // starting status stay.
    const QString first = inputError(QStringLiteral("Please enter an Ayat number first !"));
    const QString surat = inputError(QStringLiteral("Please select a surat first !"));
    const QString valid = inputError(QStringLiteral("Please enter a valid Ayat number !"));
    QTest::newRow("empty, no surat: only the first check")
        << kKeys << "file" << 0 << "" << kOld << kStart << QStringList{first} << 0;
    QTest::newRow("three spaces") << kKeys << "file" << 2 << "   " << kOld << kStart
                                  << QStringList{first} << 0;
    QTest::newRow("no surat chosen")
        << kKeys << "file" << 0 << "20" << kOld << kStart << QStringList{surat} << 0;
    QTest::newRow("x, no surat: the surat check comes first")
        << kKeys << "file" << 0 << "x" << kOld << kStart << QStringList{surat} << 0;
    QTest::newRow("x") << kKeys << "file" << 2 << "x" << kOld << kStart << QStringList{valid} << 0;
    QTest::newRow("abc") << kKeys << "file" << 2 << "abc" << kOld << kStart << QStringList{valid}
                         << 0;

    // Record n is ayat n here, so the typed number is also the count of records read. There is one
    // yield for each full hundred: 199 gives 1, 200 gives 2 because the yield comes before the
    // comparison, and a miss reads all 300 and gives 3.
    const QByteArray long300 = database(numberedRecords(5, 300));
    QTest::newRow("found at the 199th record read") << long300 << "file" << 5 << "199"
                                                    << "005.199 text 199" << kDone << none << 1;
    QTest::newRow("found at the 200th record read, after its yield")
        << long300 << "file" << 5 << "200"
        << "005.200 text 200" << kDone << none << 2;
    QTest::newRow("not found: whole file read")
        << long300 << "file" << 5 << "999" << QString() << kDone << notFound << 3;

    // The waiting status is set before the database is opened and nothing replaces it after the
    // failure; the old results stay too.
    QTest::newRow("database removed") << QByteArray() << "missing" << 2 << "20" << kOld
                                      << "Please Wait !" << QStringList{kUnexpected} << 0;
    QTest::newRow("database replaced by a folder")
        << QByteArray() << "folder" << 2 << "20" << kOld << "Please Wait !"
        << QStringList{kUnexpected} << 0;
}

void AyatRequestsTest::view() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, place);
    QFETCH(int, surat);
    QFETCH(QString, ayat);
    QFETCH(QString, results);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    QFETCH(int, yields);

    testsupport::FakeHooks hooks;
    ReaderFixture fixture(bytes);
    // Has to follow the fixture's construction, which sets the database path itself.
    fixture.placeDatabase(place);
    fixture.screen.results()->setText(kOld);

    fixture.screen.showAyat(surat, ayat);

    QCOMPARE(fixture.screen.results()->text(), results);
    QCOMPARE(fixture.screen.status()->text(), status);
    QCOMPARE(describe(hooks.boxes), boxes);
    QCOMPARE(hooks.yields, yields);
}

void AyatRequestsTest::notFoundEmptiesAfterTheMessage() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kKeys);
    fixture.screen.results()->setText(kOld);
    fixture.screen.chooseAyatSurat(2);
    // Makes the key 002.050, which no record in kKeys has.
    fixture.screen.setAyatNo(QStringLiteral("50"));
    QString shownDuringBox;
    QString statusDuringBox;
    // Runs while the request is still inside its message box, so it reads the screen as the user
    // sees it behind the box.
    hooks.onBox = [&](const testsupport::Box&) {
        shownDuringBox = fixture.screen.results()->text();
        statusDuringBox = fixture.screen.status()->text();
    };

    fixture.screen.click(reader::screen::Form2::kViewAyat);

    QCOMPARE(describe(hooks.boxes), QStringList{kNotFound});
    // The old results are still there behind the message and go only once it is closed.
    QCOMPARE(shownDuringBox, kOld);
    QCOMPARE(statusDuringBox, QStringLiteral("Please Wait !"));
    QCOMPARE(fixture.screen.results()->text(), QString());
    QCOMPARE(fixture.screen.status()->text(), kDone);
}

// The screen is made of widgets, so a full application object is needed, not the one without a
// GUI.
QTEST_MAIN(AyatRequestsTest)
#include "tst_ayatrequests.moc"
