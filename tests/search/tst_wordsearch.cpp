// SPDX-License-Identifier: GPL-3.0-or-later
// The word search step on its own, without a screen: run through the record scan over small
// databases, it gathers the matching records and counts them, stops after the block of the surat
// it was given, and words its closing message.
#include "Fixture.h"
#include "SearchFixtures.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "search/WordSearch.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

using namespace testsupport;
using text::Compare;

}  // namespace

// Each test writes a small database to a temporary folder, lets data::ScanRecords pass its records
// one by one to WordSearch::step, and then reads the result. The value step returns goes back to
// the scan, which is how a search in one surat ends before the end of the file.
class WordSearchTest : public QObject {
    Q_OBJECT

private slots:
    // Has to run before search_data, which builds expected messages from the names.
    void initTestCase() { Module1::FillSuratNames(); }

    // Each row gives a database, the search inputs and the expected outcome. recordsSeen includes
    // the record at which the scan stops, so it shows how far the file was read.
    void search_data() {
        QTest::addColumn<QByteArray>("database");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Compare>("compare");
        QTest::addColumn<int>("surat");  // 0: the whole text
        QTest::addColumn<QStringList>("matches");
        QTest::addColumn<int>("recordsSeen");
        QTest::addColumn<QString>("message");

        const QString s1 = Module1::SuratNames[1];
        const QString s2 = Module1::SuratNames[2];
        QTest::newRow("whole text, any case: every matching record once, in file order")
            << kVerses << "lord" << Compare::Text << 0 << QStringList{r2, r4, r6} << 6
            << QStringLiteral("Your search for \"lord\" returned 3 results !");
        // r4 and r6, found in the row above, hold the word with capitals and drop out under
        // Compare::Binary.
        QTest::newRow("case kept: capitals skipped")
            << kVerses << "lord" << Compare::Binary << 0 << QStringList{r2} << 6
            << QStringLiteral("Your search for \"lord\" returned 1 results !");
        QTest::newRow("a match at the record's first character counts")
            << kVerses << "001.002" << Compare::Binary << 0 << QStringList{r2} << 6
            << QStringLiteral("Your search for \"001.002\" returned 1 results !");
        QTest::newRow("capitals outside ASCII, any case")
            << kVerses << "caf\u00E9" << Compare::Text << 0 << QStringList{r5} << 6
            << QStringLiteral("Your search for \"caf\u00E9\" returned 1 results !");
        // The "#" ends a record, a line break does not, so text on both sides of a CR LF can match
        // as one phrase.
        QTest::newRow("across a line break inside a record")
            << kVerses << "Mim.\r\nA" << Compare::Binary << 0 << QStringList{r3} << 6
            << QStringLiteral("Your search for \"Mim.\r\nA\" returned 1 results !");
        QTest::newRow("nothing found: the text unquoted")
            << kVerses << "mercy" << Compare::Text << 0 << QStringList{} << 6
            << QStringLiteral("Your search for mercy returned no results !");
        // Three of the six records are read: r1 and r2 belong to the surat, and r3 is the first
        // that does not.
        QTest::newRow("one surat: named in the message")
            << kVerses << "allah" << Compare::Text << 1 << QStringList{r1, r2} << 3
            << QStringLiteral("Your search for \"allah\" in \"") + s1 +
                   QStringLiteral("\" returned 2 results !");
        // r1 and r2 come before the block and do not stop the search; r5, after it, does. So r6 is
        // not reached, though it also contains the word.
        QTest::newRow("one surat: stops at the first stranger after its block")
            << kVerses << "lord" << Compare::Text << 2 << QStringList{r4} << 5
            << QStringLiteral("Your search for \"lord\" in \"") + s2 +
                   QStringLiteral("\" returned 1 results !");
        // A block that has not begun cannot end, so all six records are read.
        QTest::newRow("one surat absent: the whole file read, no surat named")
            << kVerses << "the" << Compare::Text << 5 << QStringList{} << 6
            << QStringLiteral("Your search for the returned no results !");
        // A right-to-left text stays one run inside the English sentence, found or not.
        const QString arabic = u"\u0627\u0644\u0644\u0647 1"_qs;
        const QByteArray utf8 = testsupport::database({u"001.001 \u0628\u0633\u0645 "_qs + arabic},
                                                      text::Encoding::Utf8);
        // U+2068 and U+2069 open and close a directional isolate. They stand inside the quotation
        // marks, which stay part of the English sentence.
        QTest::newRow("UTF-8 database, right-to-left text isolated in the message")
            << utf8 << arabic << Compare::Binary << 0
            << QStringList{u"001.001 \u0628\u0633\u0645 "_qs + arabic} << 1
            << u"Your search for \"\u2068"_qs + arabic + u"\u2069\" returned 1 results !"_qs;
        QTest::newRow("right-to-left text isolated when nothing is found")
            << utf8 << u"\u0645\u0646"_qs << Compare::Binary << 0 << QStringList{} << 1
            << u"Your search for \u2068\u0645\u0646\u2069 returned no results !"_qs;
        // The third record, between the two "#", is empty and ends the scan at 3. The last one
        // matches and carries the surat's number, but comes too late.
        QTest::newRow("one surat: an empty record ends the block")
            << QByteArray("001.001 word#001.002 word##001.003 word#") << "word" << Compare::Text
            << 1 << QStringList{"001.001 word", "001.002 word"} << 3
            << QStringLiteral("Your search for \"word\" in \"") + s1 +
                   QStringLiteral("\" returned 2 results !");
    }

    // Runs one row through a scan and checks the text, the count, the distance read and the
    // message.
    void search() {
        QFETCH(QByteArray, database);
        QFETCH(QString, text);
        QFETCH(Compare, compare);
        QFETCH(int, surat);
        QFETCH(QStringList, matches);
        QFETCH(int, recordsSeen);
        QFETCH(QString, message);

        QTemporaryDir dir;
        const QString path = testsupport::writeFile(dir.filePath("quran.txt"), database);
        // Surat 0 becomes "no limit"; other numbers are turned into the name, since WordSearch
        // takes the surat by name.
        search::WordSearch search(
            {text, compare}, surat == 0 ? std::nullopt : std::optional(Module1::SuratNames[surat]));
        int seen = 0;
        data::ScanRecords(data::Database(path), [&](const QString& record) {
            // Counted before the step, so that the record which stops the scan is included.
            ++seen;
            return search.step(record);
        });

        QCOMPARE(search.resultText(), testsupport::listed(matches));
        QCOMPARE(search.matchCount(), matches.size());
        QCOMPARE(seen, recordsSeen);
        QCOMPARE(search.closingMessage(), message);
    }

    // Each step tests its record on its own: a record that matches twice counts once, and the
    // count goes on across a surat's whole block.
    void countsRecordsNotHits() {
        QTemporaryDir dir;
        const QString path = testsupport::writeFile(
            dir.filePath("quran.txt"),
            testsupport::database(testsupport::numberedRecords(7, 250, "a a %1")));
        search::WordSearch search({QStringLiteral("a"), Compare::Binary}, Module1::SuratNames[7]);
        data::ScanRecords(data::Database(path),
                          [&](const QString& record) { return search.step(record); });
        // Each record matches "a" twice, so counting hits would give 500.
        QCOMPARE(search.matchCount(), 250);
    }

    // The result grows as records are kept, yet its memory stays under twice its text: Qt's += of
    // a % expression took up to four times.
    void resultMemoryUnderTwiceItsText() {
        // Uses the same 3000 records as the screen test and a word that they all contain, so the
        // result grows 3000 times.
        QTemporaryDir dir;
        const QStringList records = verses(3000);
        const QString path =
            testsupport::writeFile(dir.filePath("quran.txt"), testsupport::database(records));
        search::WordSearch search({QStringLiteral("verse"), Compare::Binary}, std::nullopt);
        data::ScanRecords(data::Database(path),
                          [&](const QString& record) { return search.step(record); });
        QCOMPARE(search.resultText(), testsupport::listed(records));
        // Capacity and size both count characters, so their ratio is the memory taken per
        // character of text. A failure prints the capacity.
        QVERIFY2(search.resultText().capacity() < 2 * search.resultText().size(),
                 qPrintable(QString::number(search.resultText().capacity())));
    }

    // An earlier result that nothing else holds is written over in place, its text dropped.
    void resultWrittenIntoTheRoomGiven() {
        QTemporaryDir dir;
        const QString path = testsupport::writeFile(dir.filePath("quran.txt"), kVerses);
        // Much longer than the three matching records, so the result fits without growing, and any
        // "x" left behind would show in the comparison.
        QString room(4096, u'x');
        const QChar* const memory = room.constData();
        const qsizetype capacity = room.capacity();
        // The move matters: a copy kept here would share the memory, and writing to it would then
        // force a new allocation.
        search::WordSearch search({QStringLiteral("lord"), Compare::Text}, std::nullopt,
                                  search::WordSearch::Result::Kept, std::move(room));
        data::ScanRecords(data::Database(path),
                          [&](const QString& record) { return search.step(record); });
        // Equal to the records alone, so the old text is gone although its memory is still in use.
        QCOMPARE(search.resultText(), testsupport::listed({r2, r4, r6}));
        // The same address alone could be a new allocation in the place of the freed one.
        QCOMPARE(search.resultText().constData(), memory);
        QCOMPARE(search.resultText().capacity(), capacity);
    }
};

// No widgets are used, so a main function without a GUI application is enough.
QTEST_GUILESS_MAIN(WordSearchTest)
#include "tst_wordsearch.moc"
