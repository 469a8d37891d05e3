// SPDX-License-Identifier: GPL-3.0-or-later
// The ayat lookup step on its own, without a screen: the verse key it is made from, and, run
// through the record scan over small databases, the first record with that key, where the scan
// then stops.
#include "Fixture.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "reader/AyatLookup.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks two things by table: how an entry and a typed number become a key, and which record a key
// then finds. The lookup rows scan these verses from a temporary file, handing each record to the
// step and the step's answer back to the scan, so the number of records seen shows where it
// stopped. Five records end in a mark and the sixth piece does not, so a scan that finds nothing
// sees 5.
const QByteArray kVerses =
    "001.001 first of one#"
    "002.007 seventh of two\r\nover two lines#"
    "002.007 the same key again#"
    "002.0071 a longer key#"
    "003.100 hundredth of three#"
    "004.001 after the last mark";

}  // namespace

class AyatLookupTest : public QObject {
    Q_OBJECT

private slots:
    void verseKey_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("ayat");
        QTest::addColumn<QString>("key");

        QTest::newRow("three digits") << "002. Al-Baqara (The Cow)"
                                      << "7"
                                      << "002.007";
        QTest::newRow("spaces before the entry") << "  002. Al-Baqara"
                                                 << "7"
                                                 << "002.007";
        QTest::newRow("a half rounds away from zero") << "002. Al-Baqara"
                                                      << "7.5"
                                                      << "002.008";
        // Three digits is the least width, not a limit: 1000 keeps its four, which makes the key
        // eight characters long.
        QTest::newRow("a number past three digits") << "003. Al-Imran"
                                                    << "1000"
                                                    << "003.1000";
        // The sign stands before the padded digits, so -5 gives -005, again an eight-character
        // key.
        QTest::newRow("a negative number") << "003. Al-Imran"
                                           << "-5"
                                           << "003.-005";
    }

    void verseKey() {
        QFETCH(QString, entry);
        QFETCH(QString, ayat);
        QFETCH(QString, key);
        QCOMPARE(reader::AyatLookup::verseKey(entry, ayat), key);
    }

    void lookUp_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("recordsSeen");

        // Record 1 is passed and record 2 matches, so 2 are seen and the third, with the same key,
        // is not read.
        QTest::newRow("the first record of the key, exactly as read; the scan stops there")
            << "002.007" << true << "002.007 seventh of two\r\nover two lines" << 2;
        QTest::newRow("the first record of the file")
            << "001.001" << true << "001.001 first of one" << 1;
        QTest::newRow("the last record") << "003.100" << true << "003.100 hundredth of three" << 5;
        // The fourth record does begin with 002.0071, so only the length of the key can make this
        // a miss.
        QTest::newRow("a key longer than seven characters never matches")
            << "002.0071" << false << "" << 5;
        QTest::newRow("absent: the whole file read") << "002.008" << false << "" << 5;
        QTest::newRow("text after the last mark is no record") << "004.001" << false << "" << 5;
    }

    void lookUp() {
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, record);
        QFETCH(int, recordsSeen);

        QTemporaryDir dir;
        const QString path = testsupport::writeFile(dir.filePath("quran.txt"), kVerses);
        reader::AyatLookup step(key);
        int seen = 0;
        data::ScanRecords(data::Database(path), [&](const QString& read) {
            // Counted before the step runs, so the matching record is included in the count.
            ++seen;
            return step(read);
        });

        QCOMPARE(step.found(), found);
        // For a miss the expected record is empty; QString compares null and empty as equal.
        QCOMPARE(step.record(), record);
        QCOMPARE(seen, recordsSeen);
    }
};

QTEST_GUILESS_MAIN(AyatLookupTest)
#include "tst_ayatlookup.moc"
