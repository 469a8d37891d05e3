// SPDX-License-Identifier: GPL-3.0-or-later
// The reader screen's two requests, a surat and an ayat, as the user makes them, against small
// databases that each show one rule: what is shown, the status, the boxes and the yields.
#include "BoxText.h"
#include "FakeHooks.h"
#include "Fixture.h"
#include "ReaderFixture.h"
#include "widgets/RichTextBox.h"

#include <QLabel>
#include <QTest>

#include <utility>

using testsupport::database;
using testsupport::describe;
using testsupport::numberedRecords;
using testsupport::screens::ReaderFixture;

namespace {

// Runs surat displays and ayat lookups against small databases and compares everything the user
// would notice. view_data() describes each case as one row, and view() builds the fixture from it,
// makes the request and checks results, status, boxes and yields. The two remaining tests need
// more than a row can hold: a second request after a failure, and a look at the screen while a box
// is open. Every test makes its own hooks and fixture, so nothing carries over between cases.
enum class Request { Surat, Ayat };

const QString kFatiha = QStringLiteral("001. Al-Fatiha (The Opening)");
const QString kBaqara = QStringLiteral("002. Al-Baqara (The Cow)");
const QString kImran = QStringLiteral("003. Al-Imran (The Family of Imran)");
// The status before any request. Expecting it afterwards means the request was turned down by an
// input check and never began to scan.
const QString kStart = QStringLiteral("Select a Surat :");
// Set when a scan begins. It stays if the scan fails, so rows that expect kUnexpected expect this
// status too.
const QString kWait = QStringLiteral("Please Wait !");
const QString kDone = QStringLiteral("Done ... ");
// Put into the results box before each request in view(), so that a row expecting it states that
// the request left the box alone.
const QString kOld = QStringLiteral("old results");
const QString kNotFound = QStringLiteral(
    "Mirvane ! | information | Sorry ! The Ayat was not found !\r\n"
    "Make sure that u have entered a correct Ayat number.");
const QString kUnexpected = QStringLiteral(
    "Error ! | critical | Sorry ! An unexpected error occurred.\r\n"
    "Please contact the software developer.");

QString displayed(const QString& entry) {
    return u"Mirvane. | information | \"" + entry + u"\" has been displayed !";
}

QString inputError(const QString& text) {
    return u"Error ! | information | " + text;
}

// A surat display: the records listed, and a line break after the last.
QString blocks(const QStringList& records) {
    return testsupport::listed(records) + u"\r\n";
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

// addColumn<Request> and QFETCH need the enum known to Qt's meta-type system. The macro has to
// stand at global scope, which is why it comes after the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class ReaderRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void view_data();
    void view();
    void surat_failureLeavesDatabaseFree();
    void ayat_notFoundEmptiesAfterTheMessage();
};

void ReaderRequestsTest::view_data() {
    QTest::addColumn<Request>("request");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("place");  // "file", "missing" or "folder"
    QTest::addColumn<int>("surat");
    QTest::addColumn<QString>("ayat");  // an ayat request's number as typed
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("yields");

    // This helper and the next fix the column order in one place. The prefix keeps row names apart
    // where both requests have a case of the same name, such as "empty file".
    const auto surat = [](const char* name, const QByteArray& bytes, const QString& place, int n,
                          const QString& results, const QString& status, const QStringList& boxes,
                          int yields) {
        QTest::addRow("surat: %s", name) << Request::Surat << bytes << place << n << QString()
                                         << results << status << boxes << yields;
    };
    const auto ayat = [](const char* name, const QByteArray& bytes, const QString& place, int n,
                         const QString& number, const QString& results, const QString& status,
                         const QStringList& boxes, int yields) {
        QTest::addRow("ayat: %s", name) << Request::Ayat << bytes << place << n << number << results
                                        << status << boxes << yields;
    };

    // Surat 1 comes back after surat 2. Its third record must not be shown, because a display ends
    // at the first record that does not belong once its block has begun.
    const QByteArray twoSurats =
        database({QStringLiteral("001.001 a"), QStringLiteral("001.002 b"),
                  QStringLiteral("002.001 c"), QStringLiteral("002.002 d"),
                  QStringLiteral("001.003 second block"), QStringLiteral("003.001 e")});

    surat("first surat stops at the next surat", twoSurats, "file", 1,
          blocks({"001.001 a", "001.002 b"}), kFatiha + u"  |  Ayats : 2", {displayed(kFatiha)}, 0);
    surat("later surat after passing others", twoSurats, "file", 2,
          blocks({"002.001 c", "002.002 d"}), kBaqara + u"  |  Ayats : 2", {displayed(kBaqara)}, 0);
    surat("last surat read to the end", twoSurats, "file", 3, blocks({"003.001 e"}),
          kImran + u"  |  Ayats : 1", {displayed(kImran)}, 0);
    // The results box is emptied although the check fails; the ayat request's failed checks
    // further down leave it as it was.
    surat("nothing selected", twoSurats, "file", 0, QString(), kStart,
          {"Error ! | information | Please select a surat first !"}, 0);
    // A surat without records is not an error: the display reports 0 ayats, and the results hold
    // only the closing line break.
    surat("surat with no records", twoSurats, "file", 4, QStringLiteral("\r\n"),
          QStringLiteral("004. An-Nisa (The Women)  |  Ayats : 0"),
          {displayed(QStringLiteral("004. An-Nisa (The Women)"))}, 0);
    surat("empty file", QByteArray(), "file", 1, QStringLiteral("\r\n"),
          kFatiha + u"  |  Ayats : 0", {displayed(kFatiha)}, 0);
    // A record counts only once its # has been read, so the third piece is neither shown nor
    // counted. Line breaks inside a record are kept as they stand.
    surat("line breaks kept, text after the last # dropped",
          QByteArray("001.001 a\r\nb\r\n#001.002 c\n#001.003 unended"), "file", 1,
          blocks({"001.001 a\r\nb\r\n", "001.002 c\n"}), kFatiha + u"  |  Ayats : 2",
          {displayed(kFatiha)}, 0);
    // The two # in a row enclose an empty record. It does not match the surat, so it ends the
    // block and 001.002 is not reached.
    surat("empty record ends the block", QByteArray("001.001 a##001.002 b#"), "file", 1,
          blocks({"001.001 a"}), kFatiha + u"  |  Ayats : 1", {displayed(kFatiha)}, 0);
    // The first three characters must be exactly the surat's code. "00" is too short, the second
    // record starts with a line break and the third with "01.", so all three are passed over
    // before the block begins.
    surat("malformed keys match no surat",
          QByteArray("00#\r\n001.001 after a break#01.002 short#001.003 a#"), "file", 1,
          blocks({"001.003 a"}), kFatiha + u"  |  Ayats : 1", {displayed(kFatiha)}, 0);

    // The 100th record read is the one that ends the block: the yield comes before it is compared.
    surat("yield at the 100th record, the stopping one",
          database(numberedRecords(1, 99) + numberedRecords(2, 1)), "file", 1,
          blocks(numberedRecords(1, 99)), kFatiha + u"  |  Ayats : 99", {displayed(kFatiha)}, 1);
    // Counting only the 160 records shown would give one yield; the 150 passed over bring the
    // total to 310 and the yields to three.
    surat("yields count every record read",
          database(numberedRecords(1, 150) + numberedRecords(2, 160)), "file", 2,
          blocks(numberedRecords(2, 160)), kBaqara + u"  |  Ayats : 160", {displayed(kBaqara)}, 3);

    // Records of just "001" are enough for a surat display, which looks only at the surat's code.
    // 32767 is the largest value of a signed 16-bit integer.
    const QStringList most(32767, QStringLiteral("001"));
    surat("32767 ayats still counted", database(most), "file", 1, blocks(most),
          kFatiha + u"  |  Ayats : 32767", {displayed(kFatiha)}, 327);
    // One record more makes the request fail: the results already gathered are not shown, the
    // status stays at the waiting text and the error box replaces the usual message. The yields
    // stay at 327, as the next would come at record 32800.
    surat("32768 ayats overflow the count", database(most + QStringList{QStringLiteral("001")}),
          "file", 1, QString(), kWait, {kUnexpected}, 327);

    const QStringList none;
    ayat("20", kKeys, "file", 2, "20", "002.020 twenty", kDone, none, 0);
    // kKeys holds 002.007 twice, and the lookup stops at the first.
    ayat("7, the first of two", kKeys, "file", 2, "7", "002.007 seven", kDone, none, 0);
    ayat("07", kKeys, "file", 2, "07", "002.007 seven", kDone, none, 0);
    ayat("7 and a space", kKeys, "file", 2, "7 ", "002.007 seven", kDone, none, 0);
    // The number is rounded before the key is made, so 7.5 looks for 002.008.
    ayat("7.5 rounds up", kKeys, "file", 2, "7.5", "002.008 eight", kDone, none, 0);
    // Digits of other scripts are accepted and matched against the plain digits in the file.
    ayat("٢٠ in Arabic-Indic digits", kKeys, "file", 2, "٢٠", "002.020 twenty", kDone, none, 0);
    ayat("۷ in extended Arabic-Indic digits", kKeys, "file", 2, "۷", "002.007 seven", kDone, none,
         0);
    ayat("1e2", kKeys, "file", 2, "1e2", "002.100 hundred", kDone, none, 0);
    ayat("0", kKeys, "file", 2, "0", "002.000 zero", kDone, none, 0);
    // The record appears exactly as stored, without the line breaks that a surat display puts
    // around its records.
    ayat("line breaks kept, nothing added", kKeys, "file", 3, "1",
         "003.001 with\r\nline breaks\r\n", kDone, none, 0);

    const QStringList notFound{kNotFound};
    // The key becomes "002.-001", and a record starting with just that is in kKeys. It is still
    // not found, because only seven characters of a record are compared and the key has eight.
    ayat("-1 gives an eight-character key", kKeys, "file", 2, "-1", QString(), kDone, notFound, 0);
    ayat("1e3 gives an eight-character key", kKeys, "file", 2, "1e3", QString(), kDone, notFound,
         0);
    ayat("999", kKeys, "file", 2, "999", QString(), kDone, notFound, 0);
    // The file has "2.255", but the lookup asks for "002.255": keys in the file are compared as
    // text and not as numbers.
    ayat("key written without zeros never matches", kKeys, "file", 2, "255", QString(), kDone,
         notFound, 0);
    ayat("20 in a surat of two ayats", kKeys, "file", 1, "20", QString(), kDone, notFound, 0);
    ayat("record after the last # is never found", kKeys, "file", 4, "1", QString(), kDone,
         notFound, 0);
    ayat("empty file", QByteArray(), "file", 1, "1", QString(), kDone, notFound, 0);

    const QString first = inputError(QStringLiteral("Please enter an Ayat number first !"));
    const QString suratFirst = inputError(QStringLiteral("Please select a surat first !"));
    const QString valid = inputError(QStringLiteral("Please enter a valid Ayat number !"));
    // The checks run in a fixed order, and only the first that fails shows a box: number entered,
    // surat chosen, number valid.
    ayat("empty, no surat: only the first check", kKeys, "file", 0, "", kOld, kStart, {first}, 0);
    // Spaces alone count as nothing entered, not as an invalid number.
    ayat("three spaces", kKeys, "file", 2, "   ", kOld, kStart, {first}, 0);
    ayat("no surat chosen", kKeys, "file", 0, "20", kOld, kStart, {suratFirst}, 0);
    // The "x" would fail the validity check as well, but the missing surat is reported before it.
    ayat("x, no surat: the surat check comes first", kKeys, "file", 0, "x", kOld, kStart,
         {suratFirst}, 0);
    ayat("x", kKeys, "file", 2, "x", kOld, kStart, {valid}, 0);
    ayat("abc", kKeys, "file", 2, "abc", kOld, kStart, {valid}, 0);

    const QByteArray long300 = database(numberedRecords(5, 300));
    // All 300 records belong to surat 5, so the ayat number is also the count of records read.
    // This row and the next stand on either side of the second yield.
    ayat("found at the 199th record read", long300, "file", 5, "199", "005.199 text 199", kDone,
         none, 1);
    // The yield at record 200 comes before that record is compared, so it counts even though the
    // record is the one wanted.
    ayat("found at the 200th record read, after its yield", long300, "file", 5, "200",
         "005.200 text 200", kDone, none, 2);
    ayat("not found: whole file read", long300, "file", 5, "999", QString(), kDone, notFound, 3);

    // A database gone when the request runs: the surat's results are emptied before the scan,
    // the ayat's are left as they were.
    for (const auto& [place, name] : {std::pair{"missing", "database removed"},
                                      std::pair{"folder", "database replaced by a folder"}}) {
        // The surat request opens the database only after emptying the results, so old text is
        // gone when it fails, while the ayat row below keeps kOld.
        surat(name, QByteArray(), place, 1, QString(), kWait, {kUnexpected}, 0);
        ayat(name, QByteArray(), place, 2, "20", kOld, kWait, {kUnexpected}, 0);
    }
}

void ReaderRequestsTest::view() {
    QFETCH(Request, request);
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
    // The database is moved away only after the fixture has loaded and shown the screen, so it is
    // the request that meets the missing file or the folder.
    fixture.placeDatabase(place);
    // Done before the request and for every row, so an empty result in the table means that the
    // request itself emptied the box.
    fixture.screen.results()->setText(kOld);

    if (request == Request::Surat) {
        fixture.screen.showSurat(surat);
    } else {
        fixture.screen.showAyat(surat, ayat);
    }

    QCOMPARE(fixture.screen.results()->text(), results);
    QCOMPARE(fixture.screen.status()->text(), status);
    QCOMPARE(describe(hooks.boxes), boxes);
    QCOMPARE(hooks.yields, yields);
}

// After a failure in the middle of a scan the next request must work as usual, which it could not
// do if the failed one still counted as running or kept the database open.
void ReaderRequestsTest::surat_failureLeavesDatabaseFree() {
    testsupport::FakeHooks hooks;
    // The 32768 records of surat 1 overflow its count, and one record of surat 2 follows them. The
    // second display has to pass them all, which is no overflow, as only records of the requested
    // surat are counted.
    ReaderFixture fixture(database(QStringList(32768, QStringLiteral("001")) +
                                   QStringList{QStringLiteral("002.001 next")}));
    fixture.screen.showSurat(1);
    QCOMPARE(describe(hooks.boxes), QStringList{kUnexpected});

    fixture.screen.showSurat(2);
    QCOMPARE(fixture.screen.results()->text(), blocks({"002.001 next"}));
    // The error box from the first request is still in the list, so only the last box is compared.
    QCOMPARE(describe(hooks.boxes.last()), displayed(kBaqara));
}

// Fixes the order when an ayat is not found: the message appears first, over the old results and
// the waiting status, and only when it is closed is the box emptied and the status set to done.
void ReaderRequestsTest::ayat_notFoundEmptiesAfterTheMessage() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kKeys);
    fixture.screen.results()->setText(kOld);
    fixture.screen.chooseAyatSurat(2);
    fixture.screen.setAyatNo(QStringLiteral("50"));
    QString shownDuringBox;
    QString statusDuringBox;
    // Reads the screen while the box is open, since that state is gone once the click returns.
    hooks.onBox = [&](const testsupport::Box&) {
        shownDuringBox = fixture.screen.results()->text();
        statusDuringBox = fixture.screen.status()->text();
    };

    fixture.screen.click(reader::screen::Form2::kViewAyat);

    QCOMPARE(describe(hooks.boxes), QStringList{kNotFound});
    QCOMPARE(shownDuringBox, kOld);
    QCOMPARE(statusDuringBox, kWait);
    QCOMPARE(fixture.screen.results()->text(), QString());
    QCOMPARE(fixture.screen.status()->text(), kDone);
}

QTEST_MAIN(ReaderRequestsTest)
#include "tst_readerrequests.moc"
