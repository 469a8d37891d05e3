// SPDX-License-Identifier: GPL-3.0-or-later
// The surat display step on its own, without a screen: run through the record scan over small
// databases, it gathers one surat's block of records, stops after it, and refuses to count past
// what its 16-bit count holds.
#include "Fixture.h"
#include "data/RecordScan.h"
#include "platform/RuntimeError.h"
#include "reader/SuratReader.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// Writes '#'-marked records to a temporary file and lets data::ScanRecords pass them one by one to
// a SuratReader, whose return value tells the scan whether to go on. Records before the wanted
// block are skipped, and the first other record after it ends the scan. Counting the calls shows
// where the scan stopped, which the gathered text alone would not reveal.
const QByteArray kVerses =
    "001.001 first of one#"
    "001.002 second of one#"
    "002.001 first of two\r\nover two lines#"
    "002.002 second of two#"
    "003.001 first of three#"
    "002.003 a stray record of two#"
    "004.001 after the last mark";

}  // namespace

class SuratReaderTest : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("database");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("recordsSeen");

        // The third record, 002.001, has to be read to learn that the block is over, so three are
        // seen though two are gathered.
        QTest::newRow("first surat: stops at the first record after the block")
            << kVerses << "001" << QStringList{"001.001 first of one", "001.002 second of one"}
            << 3;
        // Two records are passed over, two gathered and 003.001 ends the block, which makes five.
        // The stray 002.003 would be the sixth.
        QTest::newRow("a surat in the middle; a stray record later is never reached")
            << kVerses << "002"
            << QStringList{"002.001 first of two\r\nover two lines", "002.002 second of two"} << 5;
        // Here the stray 002.003 ends the block, and it is also the last record, so the count is
        // six either way.
        QTest::newRow("last block of the file: read to the end")
            << kVerses << "003" << QStringList{"003.001 first of three"} << 6;
        QTest::newRow("text after the last mark is no record")
            << kVerses << "004" << QStringList{} << 6;
        QTest::newRow("absent: the whole file read, nothing gathered")
            << kVerses << "114" << QStringList{} << 6;
        // No dot is needed after the code: "0010 not one" and a bare "001" both begin with 001 and
        // are gathered.
        QTest::newRow("the code is the record's first three characters")
            << QByteArray("0010 not one#001#001.001 one#") << "001"
            << QStringList{"0010 not one", "001", "001.001 one"} << 3;
        QTest::newRow("an empty database") << QByteArray() << "001" << QStringList{} << 0;
    }

    void read() {
        QFETCH(QByteArray, database);
        QFETCH(QString, code);
        QFETCH(QStringList, records);
        QFETCH(int, recordsSeen);

        QTemporaryDir dir;
        const QString path = testsupport::writeFile(dir.filePath("quran.txt"), database);
        reader::SuratReader step(code);
        int seen = 0;
        // The lambda counts each record before passing on the step's answer, so the one that stops
        // the scan is counted too.
        data::ScanRecords(data::Database(path), [&](const QString& record) {
            ++seen;
            return step(record);
        });

        QCOMPARE(step.resultText(), testsupport::listed(records));
        // The display text is the result text plus one line break, also when nothing was gathered.
        QCOMPARE(step.displayText(), testsupport::listed(records) + u"\r\n");
        QCOMPARE(step.ayatCount(), records.size());
        QCOMPARE(seen, recordsSeen);
    }

    // The count is a 16-bit integer: one record more than it holds is a failure, not a wrong count.
    void countsUpTo32767Ayats() {
        constexpr int kMost = std::numeric_limits<qint16>::max();
        QTemporaryDir dir;
        QByteArray most = QByteArray("001.x#").repeated(kMost);
        const QString path = testsupport::writeFile(dir.filePath("quran.txt"), most);
        reader::SuratReader step(QStringLiteral("001"));
        // The step is handed over directly and asked for its count afterwards, so the scan must
        // call this very object and not a copy.
        data::ScanRecords(data::Database(path), step);
        QCOMPARE(step.ayatCount(), kMost);

        testsupport::writeFile(path, most + "001.y#");
        // A new step is needed because the first still holds its count of 32767.
        reader::SuratReader over(QStringLiteral("001"));
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError,
                                 data::ScanRecords(data::Database(path), over));
    }
};

// A plain core application is enough, as nothing here needs a screen.
QTEST_GUILESS_MAIN(SuratReaderTest)
#include "tst_suratreader.moc"
