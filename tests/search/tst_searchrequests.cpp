// SPDX-License-Identifier: GPL-3.0-or-later
// The word search as the user runs it from the search screen, against small databases that each
// show one rule: what matches, what the result text holds, the closing message and the progress.
#include "BoxText.h"
#include "Fixture.h"
#include "SearchFixtures.h"
#include "SearchScreenFixture.h"
#include "data/Module1.h"
#include "widgets/ProgressBar.h"
#include "widgets/RichTextBox.h"

#include <QTest>

using testsupport::screens::SearchScreenFixture;

namespace {

using namespace testsupport;

// "#" ends records: an empty record, and a record that begins with a line break.
const QByteArray kOddRecords =
    "001.001 a word#001.002 word#"
    "#"
    "001.003 word again#"
    "\r\n001.004 word after a break#"
    "001.005 word at the end#";

}  // namespace

// One data-driven test: search_data() describes a database, a search and its expected outcome, and
// search() runs each row on a new screen. Expectations cover two moments, while the closing box is
// open and after it has closed, because the screen changes between them.
class SearchRequestsTest : public QObject {
    Q_OBJECT

private slots:
    // Must run before the rows are built, since search_data() reads SuratNames. Qt Test calls
    // initTestCase() first.
    void initTestCase() { Module1::FillSuratNames(); }

    void search_data() {
        QTest::addColumn<QByteArray>("database");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("surat");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        // The bar's value while the closing box is open. A search of the whole text leaves it at
        // the number of records read, up to 6199; a search of one surat leaves it at 0.
        QTest::addColumn<int>("progressAtBox");
        QTest::addColumn<int>("yields");

        const QString s1 = Module1::SuratNames[1];
        const QString s2 = Module1::SuratNames[2];

        QTest::newRow("any case, several records, each once")
            << kVerses << "lord" << false << 0 << kCrLf2 + r2 + kCrLf2 + r4 + kCrLf2 + r6
            << found("lord", 3) << 6 << 0;
        QTest::newRow("case-sensitive skips capitals; one match keeps the plural")
            << kVerses << "lord" << true << 0 << kCrLf2 + r2 << found("lord", 1) << 6 << 0;
        QTest::newRow("case-sensitive finds nothing")
            << kVerses << "LORD" << true << 0 << "" << notFound("LORD") << 6 << 0;
        QTest::newRow("spaces around the text are searched and quoted")
            << kVerses << " Lam " << false << 0 << kCrLf2 + r3 + kCrLf2 + r5 << found(" Lam ", 2)
            << 6 << 0;
        QTest::newRow("capitals outside ASCII") << kVerses << "caf\u00E9" << false << 0
                                                << kCrLf2 + r5 << found("caf\u00E9", 1) << 6 << 0;
        QTest::newRow("line breaks inside a record stay")
            << kVerses << "second line" << false << 0 << kCrLf2 + r3 << found("second line", 1) << 6
            << 0;
        // The hash separates records and belongs to none, so a text that spans one, such as
        // "Mim.#002", cannot be found in any record.
        QTest::newRow("a hash never matches")
            << kVerses << "Mim.#002" << false << 0 << "" << notFound("Mim.#002") << 6 << 0;
        QTest::newRow("text after the last hash is never searched")
            << kVerses << "mercy" << false << 0 << "" << notFound("mercy") << 6 << 0;
        QTest::newRow("one surat: only its first block")
            << kVerses << "lord" << false << 2 << kCrLf2 + r4 << found("lord", 1, s2) << 0 << 0;
        QTest::newRow("one surat") << kVerses << "allah" << false << 1 << kCrLf2 + r1 + kCrLf2 + r2
                                   << found("allah", 2, s1) << 0 << 0;
        QTest::newRow("one surat without records: no surat named")
            << kVerses << "the" << false << 5 << "" << notFound("the") << 0 << 0;
        // kOddRecords holds six records, one of them empty. The bar counts all six, while five
        // match, and the leading line break of 001.004 stays in the result.
        QTest::newRow("whole text sees odd records")
            << kOddRecords << "word" << false << 0
            << kCrLf2 + "001.001 a word" + kCrLf2 + "001.002 word" + kCrLf2 + "001.003 word again" +
                   kCrLf2 + "\r\n001.004 word after a break" + kCrLf2 + "001.005 word at the end"
            << found("word", 5) << 6 << 0;
        // An empty record does not belong to surat 1 and so ends its block. 001.003 and the later
        // records also contain "word" but are not reached, which leaves 2 matches.
        QTest::newRow("one surat ends at an empty record")
            << kOddRecords << "word" << false << 1
            << kCrLf2 + "001.001 a word" + kCrLf2 + "001.002 word" << found("word", 2, s1) << 0
            << 0;
        QTest::newRow("empty database")
            << QByteArray() << "word" << false << 0 << "" << notFound("word") << 0 << 0;
        // Yields come after full hundreds: 250 records give two, at 100 and 200.
        QTest::newRow("a yield at every 100th record")
            << numbered(250) << "verse" << false << 0 << allNumbered(250) << found("verse", 250)
            << 250 << 2;
        // The bar stops at its maximum of 6199, but counting goes on to 6300, which gives 63
        // yields.
        QTest::newRow("past 6199 records the bar stays full, the yields go on")
            << numbered(6300) << "verse" << false << 0 << allNumbered(6300) << found("verse", 6300)
            << 6199 << 63;
        // 6250 records give 62 yields, since the last 50 do not fill a hundred. A yield for each
        // record past the bar's end would show here as a larger number.
        QTest::newRow("past 6199 records, a yield only at every 100th")
            << numbered(6250) << "verse" << false << 0 << allNumbered(6250) << found("verse", 6250)
            << 6199 << 62;
    }

    void search() {
        QFETCH(QByteArray, database);
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(int, surat);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QFETCH(int, progressAtBox);
        QFETCH(int, yields);

        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture(database);
        QString resultsAtBox;
        // No row expects -1, so the value shows when the box handler has not run.
        float progressShown = -1;
        // Runs while the closing box is up. Results and bar must be read here, because the bar is
        // reset and an empty result is replaced once the box is closed.
        hooks.onBox = [&](const testsupport::Box&) {
            resultsAtBox = fixture.screen.results()->text();
            progressShown = fixture.screen.progress()->value();
        };

        fixture.screen.search(text, caseSensitive, surat);

        const testsupport::Box closing{message, hooks::Icon::Information, "Search Complete !"};
        // Compares the whole list, so a second box fails as surely as a wrong text.
        QCOMPARE(hooks.boxes, QList{closing});
        QCOMPARE(resultsAtBox, result);
        QCOMPARE(progressShown, float(progressAtBox));
        QCOMPARE(hooks.yields, yields);
        // With no match the results box is empty while the message shows, and only afterwards gets
        // the "Sorry" text.
        QCOMPARE(fixture.screen.results()->text(),
                 result.isEmpty() ? QStringLiteral("Sorry ! No results were found ...") : result);
        // The bar returns to 0 for the next search, while its maximum stays at 6199 whatever the
        // size of the database.
        QCOMPARE(fixture.screen.progress()->value(), 0.0F);
        QCOMPARE(fixture.screen.progress()->max(), 6199.0F);
    }
};

QTEST_MAIN(SearchRequestsTest)
#include "tst_searchrequests.moc"
