// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"
#include "data/RecordScan.h"
#include "platform/InputFile.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using data::ScanRecords;
using data::Step;

// Checks how a database file is cut into records: where they end, how their bytes become
// characters in both encodings, and how the scan stops, whether at the end, on request or by
// failure. Most tests write bytes with fixture(), read them back with scan(path) and compare the
// list of records. Others open a platform::InputFile after a scan that stopped or failed: just one
// reader can hold number 1 at a time, so the opening succeeds only if the scan has let it go. The
// test object's one temporary folder is shared by its tests.
class RecordScanTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The name is the same each time, so a new fixture overwrites the one before, and a path
    // returned earlier then leads to the new bytes.
    QString fixture(const QByteArray& bytes) {
        return testsupport::writeFile(dir.filePath(QStringLiteral("quran.txt")), bytes);
    }

    // Gathers each record handed to the step and never stops early. The Database is a temporary
    // that lives until ScanRecords returns, and an exception from the scan passes through to the
    // caller.
    QStringList scan(const QString& path) {
        QStringList records;
        ScanRecords(data::Database(path), [&](const QString& record) {
            records << record;
            return Step::GoOn;
        });
        return records;
    }

private slots:
    void scan_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("no #") << QByteArray("001.001 text") << QStringList();
        // A record is what stands before a "#", even when that is nothing, so a lone "#" gives one
        // empty record while an empty file gives none.
        QTest::newRow("only #") << QByteArray("#") << QStringList{QString()};
        QTest::newRow("two records")
            << QByteArray("001.001 a#001.002 b#") << QStringList{u"001.001 a"_qs, u"001.002 b"_qs};
        QTest::newRow("tail without # is dropped")
            << QByteArray("001.001 a#001.002 b") << QStringList{u"001.001 a"_qs};
        QTest::newRow("## makes an empty record")
            << QByteArray("001.001 a##002.001 b#")
            << QStringList{u"001.001 a"_qs, QString(), u"002.001 b"_qs};
        QTest::newRow("line breaks stay in the record")
            << QByteArray("001.001 a\r\nb\r\n#\n001.002 c\r#")
            << QStringList{u"001.001 a\r\nb\r\n"_qs, u"\n001.002 c\r"_qs};
        // The length is given because a literal taken as a C string would end at the NUL: eight
        // characters of key and space, then a, NUL, b and "#" make 12 bytes, and 11 characters
        // without the "#".
        QTest::newRow("NUL bytes are characters")
            << QByteArray("001.001 a\0b#", 12)
            << QStringList{QStringView(u"001.001 a\0b", 11).toString()};
        // Byte 0x80 is the euro sign, and 0x81, which Windows-1252 leaves undefined, is read as
        // U+0081 instead of being dropped or replaced.
        QTest::newRow("Windows-1252 bytes") << QByteArray("001.001 \x80\x81\xE9\xFF#")
                                            << QStringList{u"001.001 \u20AC\u0081\u00E9\u00FF"_qs};
        // The mark stands in a literal of its own because a hex escape takes in as many hex digits
        // as follow: written together, \xBF would swallow the 001 of the key.
        QTest::newRow("UTF-8 after its mark, which is in no record")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "001.001 \xD8\xA8\xD9\x90#001.002 \xF0\x9F\x93\x96#")
            << QStringList{u"001.001 \u0628\u0650"_qs, u"001.002 \U0001F4D6"_qs};
        // Each byte of a cut character reads as one U+FFFD, and the "#" after it still ends a
        // record.
        QTest::newRow("bad UTF-8 reads as U+FFFD and the scan goes on")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "001.001 a\xFF\xC3"
                   "#001.002 \xE2\x82"
                   "#001.003 c#")
            << QStringList{u"001.001 a\uFFFD\uFFFD"_qs, u"001.002 \uFFFD"_qs, u"001.003 c"_qs};
        // Each byte of a form that can never be valid gives its own U+FFFD: two for C0 80, three
        // for the surrogate ED A0 80, four for F4 90 80 80, which lies past U+10FFFF. A sound
        // beginning cut short, such as E2 82 in the row above, gives one for both bytes.
        QTest::newRow("overlong forms and surrogates are no characters")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "001.001 \xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80#")
            << QStringList{u"001.001 \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD"_qs};
        {
            // Each between runs long enough for the reading that takes eight bytes at a time.
            const QByteArray pad = QByteArray(20, 'a') + "\xD8\xA8\xD8\xA8" + QByteArray(20, 'a');
            // The pad is 44 bytes but 42 characters, because each of its two Arabic letters takes
            // two bytes.
            const QString padText = QString(20, u'a') + u"\u0628\u0628" + QString(20, u'a');
            // Seven pads enclose six bad forms, which give 2, 2, 3, 3, 3 and 4 replacement
            // characters. The text after each form must come out whole, so the decoder has to find
            // its place again each time.
            QTest::newRow("overlong forms and surrogates amid long runs")
                << "\xEF\xBB\xBF"
                   "001.001 " +
                       pad + "\xC0\x80" + pad + "\xC1\xBF" + pad + "\xE0\x80\xAF" + pad +
                       "\xED\xA0\x80" + pad + "\xED\xBF\xBF" + pad + "\xF0\x80\x80\xAF" + pad + "#"
                << QStringList{u"001.001 "_qs + padText + u"\uFFFD\uFFFD" + padText +
                               u"\uFFFD\uFFFD" + padText + u"\uFFFD\uFFFD\uFFFD" + padText +
                               u"\uFFFD\uFFFD\uFFFD" + padText + u"\uFFFD\uFFFD\uFFFD" + padText +
                               u"\uFFFD\uFFFD\uFFFD\uFFFD" + padText};
        }
        // Marks repeated at the very start of the file are dropped together, but one at the start
        // of a later record is text and stays as U+FEFF.
        QTest::newRow("a mark repeated is no character either")
            << QByteArray(
                   "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
                   "001.001 a#\xEF\xBB\xBF#")
            << QStringList{u"001.001 a"_qs, u"\uFEFF"_qs};
        // Only the whole three-byte mark makes a file UTF-8. With its last byte missing, the other
        // two are ordinary Windows-1252 letters of the first record.
        QTest::newRow("half a mark is Windows-1252") << QByteArray(
                                                            "\xEF\xBB"
                                                            "001.001 a#")
                                                     << QStringList{u"\u00EF\u00BB001.001 a"_qs};
        // A character cut by the end of one read of the file and whole in the next.
        const QString split = u"001.001 "_qs + QString(64 * 1024 - 12, u'a') + u"\u0628\u0628"_qs;
        // The mark takes 3 bytes, the key and its space 8 and the letters 65524, which makes
        // 65535. The next letter therefore has its first byte at the end of one 64 KiB read and
        // its second at the start of the next.
        QTest::newRow("UTF-8 across reads")
            << testsupport::database({split, u"001.002 b"_qs}, text::Encoding::Utf8)
            << QStringList{split, u"001.002 b"_qs};
        // One letter fewer than above, so the four-byte character starts at byte 65534 and has two
        // bytes on each side of the edge.
        const QString split4 = u"001.001 "_qs + QString(64 * 1024 - 13, u'a') + u"\U0001F4D6"_qs;
        QTest::newRow("four bytes across reads")
            << testsupport::database({split4}, text::Encoding::Utf8) << QStringList{split4};
        // The step keeps every record it is handed, so the scan must not grow the room it shares.
        const QStringList many = testsupport::numberedRecords(2, 300);
        QTest::newRow("many records, every one kept") << testsupport::database(many) << many;
    }
    void scan() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QCOMPARE(scan(fixture(bytes)), records);
    }

    // Runs of one- and two-byte characters are decoded eight bytes at a time: every other form,
    // good or bad, and every record end must be read the same wherever it falls in those eight.
    void scan_mixedUtf8_sameAtEveryPlace() {
        // The bytes put into the file, and the text that the scan must make of them.
        struct Piece {
            QByteArray bytes;
            QString reads;
        };
        // The order matters to the draw below: places 0 to 4 are sound characters of one and two
        // bytes, and places 5 to 11 are the longer and the broken forms.
        const Piece pieces[] = {
            {"a", u"a"_qs},
            {"\xD8\xA8", u"\u0628"_qs},
            {"\xD9\x90", u"\u0650"_qs},
            {"\xC2\xA0", u"\u00A0"_qs},
            {"\xDF\xBF", u"\u07FF"_qs},
            {"\xE2\x82\xAC", u"\u20AC"_qs},
            {"\xF0\x9F\x93\x96", u"\U0001F4D6"_qs},
            {"\x80", u"\uFFFD"_qs},
            {"\xC3", u"\uFFFD"_qs},
            {"\xC1\xBF", u"\uFFFD\uFFFD"_qs},
            {"\xE2\x82", u"\uFFFD"_qs},
            {"\xFF", u"\uFFFD"_qs},
        };
        QByteArray bytes("\xEF\xBB\xBF");
        // The last entry is always the record still being built, so the list starts with one empty
        // string and gains another at each "#".
        QStringList expected{QString()};
        // A fixed seed gives the same sequence in each run, so a failure can be repeated.
        quint32 state = 1;
        for (int i = 0; i < 20000; ++i) {
            state = state * 1103515245U + 12345U;
            // Taken from the upper half of the state, since the low bits of such a generator
            // repeat after a short period. The result lies in 0 to 63: 0 ends the record, 1 to 55
            // pick a common piece and 56 to 63 a rare one, so 56 picks place 5 and 62 picks place
            // 11.
            const quint32 draw = (state >> 16) % 64;
            if (draw == 0) {
                bytes += '#';
                expected << QString();
                continue;
            }
            // Mostly letters of one and two bytes, as a real text is, so that long runs form.
            const Piece& piece = pieces[draw < 56 ? draw % 5 : 5 + draw % 7];
            // A lead left without its continuation takes the next byte only if it continues it.
            if (piece.bytes == "\xC3" || piece.bytes == "\xE2\x82") {
                // The "a" keeps the next piece from completing this one: if the lone byte 80 came
                // right after C3, the two would be one valid letter and the expected text would be
                // wrong.
                bytes += piece.bytes + 'a';
                expected.last() += piece.reads + u'a';
                continue;
            }
            bytes += piece.bytes;
            expected.last() += piece.reads;
        }
        // Ends the record still open, as a tail without "#" would not be delivered while the
        // expected list already counts it.
        bytes += '#';
        QCOMPARE(scan(fixture(bytes)), expected);
    }

    void scan_stepStops_restIsNotRead() {
        int seen = 0;
        ScanRecords(data::Database(fixture("a#b#c#")), [&](const QString&) {
            ++seen;
            // Stop is returned from within the second call, so the third record must never be
            // handed over.
            return seen == 2 ? Step::Stop : Step::GoOn;
        });
        QCOMPARE(seen, 2);
        platform::InputFile next(dir.filePath(QStringLiteral("quran.txt")),
                                 text::Encoding::Windows1252);  // number 1 is free
    }

    void scan_largeRecord_deliveredWhole() {
        const QByteArray big(50 * 1024 * 1024, 'x');
        const QStringList records = scan(fixture("001.001 " + big + "#tail"));
        QCOMPARE(records.size(), 1);
        // The 8 are the key and its space. The tail after the "#" has no end of its own and is
        // left out.
        QCOMPARE(records[0].size(), big.size() + 8);
    }

    // The reader hands out one 64 KiB buffer at a time and the record starts with room for 1024
    // characters: an end at, just before or just after either edge must not lose or repeat a
    // character.
    void scan_recordEndsAtBufferAndRoomEdges_deliveredExactly() {
        constexpr int kBuffer = 64 * 1024;
        // The value is also the place of the first "#" in the file. At kBuffer - 1 it is the last
        // byte of the first read, and at kBuffer the first byte of the second. 1023 to 1025 do the
        // same for the room of the record, and 2048 is twice that room.
        for (const int first : {kBuffer - 2, kBuffer - 1, kBuffer, 1023, 1024, 1025, 2048}) {
            QByteArray bytes;
            QStringList expected;
            // The records after the first show that nothing is carried over: an empty one straight
            // after a long one, then lengths on both sides of the edges again.
            for (int length : {first, 0, 1, 1024, 3000, kBuffer + 1, 7}) {
                QByteArray record(length, 'a');
                for (int i = 0; i < length; ++i) {
                    // The letters run on with the place in the file, not in the record, so a
                    // character lost or repeated shifts those after it. A whole buffer read twice
                    // shows as well, since 65536 is not a multiple of 26.
                    record[i] = static_cast<char>('a' + (i + bytes.size()) % 26);
                }
                bytes += record + '#';
                expected << QString::fromLatin1(record);
            }
            QCOMPARE(scan(fixture(bytes)), expected);
        }
    }

    void scan_recordAtAndPastTheLimit_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("Windows-1252") << QByteArray();
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF");
    }
    // A record of the limit's length is a record; one character more and the scan fails rather
    // than grow without end, in either encoding.
    void scan_recordAtAndPastTheLimit() {
        QFETCH(QByteArray, mark);
        const QString path = dir.filePath(u"long.txt"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The count returned is checked because a full disk could leave a shorter file. The 2 are
        // the "#" and the x after it, which is a tail and no record.
        QVERIFY(file.write(mark + QByteArray(data::kMaxRecordLength, 'x') + "#x") ==
                mark.size() + data::kMaxRecordLength + 2);
        file.close();
        const QStringList records = scan(path);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].size(), data::kMaxRecordLength);

        // The four-byte character becomes two UTF-16 units, so the limit is also tried by a
        // surrogate pair that begins exactly at it.
        for (const QByteArray& past : {QByteArray("x"), QByteArray("\xF0\x9F\x93\x96")}) {
            if (mark.isEmpty() && past.size() > 1) {
                continue;  // four characters in Windows-1252, not one past the limit
            }
            // Opening for writing empties the file, so nothing of the earlier contents is left
            // after the new ones.
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(mark + QByteArray(data::kMaxRecordLength, 'x') + past + "#") ==
                    mark.size() + data::kMaxRecordLength + past.size() + 1);
            file.close();
            QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, scan(path));
            platform::InputFile next(path, text::Encoding::Windows1252);  // number 1 is free again
        }
    }

    void scan_notARegularFile_throwsAtOnceAndLeavesNumberFree_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo, with no writer") << "fifo";
        QTest::newRow("link to an endless device") << "/dev/zero";
    }
    // Nothing here may be waited on or read without end.
    void scan_notARegularFile_throwsAtOnceAndLeavesNumberFree() {
        QFETCH(QString, kind);
        // Takes what follows the last slash, so "/dev/zero" becomes zero.txt in the test's folder
        // and the other kinds keep their names. "missing" matches none of the branches below, and
        // nothing is created for it.
        const QString path = dir.filePath(kind.section(u'/', -1) + u".txt");
        if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(path));
        } else if (kind == u"fifo") {
            // An ordinary open of a fifo for reading waits until a writer comes. None ever does
            // here, so a scan that opened it that way would hang the test.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind.startsWith(u'/')) {
            // The device gives zero bytes without end and never a "#", so the scan has to refuse
            // it by its kind and not by reading it.
            QVERIFY(QFile::link(kind, path));
        }
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, scan(path));
        platform::InputFile next(fixture("a#"), text::Encoding::Windows1252);
    }

    void scan_failureInStep_releasesFile() {
        const QString path = fixture("a#b#");
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError,
                                 ScanRecords(data::Database(path), [](const QString&) {
                                     throw platform::RuntimeError(u"step failed"_qs);
                                     // Never reached, but it gives the lambda its return type:
                                     // without it the type would be void, which is no Step.
                                     return Step::GoOn;
                                 }));
        // A second scan of the same path can only work if the exception that left the first one
        // closed the file on its way out.
        QCOMPARE(scan(path).size(), 2);
    }

    void scan_whileAnotherHoldsNumber1_failsAndLeavesItOpen() {
        const QString path = fixture("a#b#");
        // Takes number 1 before the scan does and keeps it to the end of the test.
        platform::InputFile holder(path, text::Encoding::Windows1252);
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, scan(path));
        QVERIFY(!holder.atEnd());
        // The first character is still unread, so the failed scan neither closed the other reader
        // nor moved it forward.
        QCOMPARE(holder.readChar(), QChar(u'a'));
    }
};

// No window is opened here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(RecordScanTest)
#include "tst_recordscan.moc"
