// SPDX-License-Identifier: GPL-3.0-or-later
// Malformed, huge and vanishing databases, run through the real screens: every request gives
// exactly its usual boxes and texts, and none crashes, hangs or holds more than it reads.
#include "BoxText.h"
#include "Fixture.h"
#include "ProcessUsage.h"
#include "ProgramDriver.h"
#include "Windows1252.h"
#include "data/RecordScan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <memory>

using hooks::Icon;
using testsupport::Box;
using testsupport::database;
using testsupport::Outcome;
using testsupport::screens::ProgramDriver;

namespace {

enum Request { kWholeText, kOneSurat, kSurat, kAyat };

const QString kEntry = QStringLiteral("002. Al-Baqara (The Cow)");
const QString kWord = QStringLiteral("ayat");
const QString kCrLf = QStringLiteral("\r\n");

// A request on these files takes well under a second; the limits leave room for a slow machine,
// and for the sanitizers' several-fold slowdown in that build.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kMsPerRequest = 20000;
#else
constexpr qint64 kMsPerRequest = 5000;
#endif
constexpr unsigned kHangSeconds = 60;

// A request holds the record it is reading, its result and the one copy the results box shows;
// six bytes a character covers them as UTF-16 with room to grow, plus what the toolkit itself
// needs to repaint.
qint64 memoryBoundKb(qsizetype largestRecord, qsizetype resultChars) {
    return (6 * (largestRecord + resultChars)) / 1024 + 64 * 1024;
}

qsizetype largestRecord(const QByteArray& bytes) {
    qsizetype largest = 0;
    qsizetype start = 0;
    for (qsizetype at = bytes.indexOf('#'); at >= 0; at = bytes.indexOf('#', start)) {
        largest = qMax(largest, at - start);
        start = at + 1;
    }
    return qMax(largest, bytes.size() - start);
}

QString plural(const QStringList& records) {
    return QStringLiteral(" returned %1 results !").arg(records.size());
}

Outcome searched(const QStringList& records, bool inSurat, int yields = 0) {
    Outcome outcome;
    const QString scope = inSurat ? u" in \""_qs + kEntry + u'"' : QString();
    outcome.boxes = {records.isEmpty()
                         ? Box{u"Your search for "_qs + kWord + u" returned no results !",
                               Icon::Information, u"Search Complete !"_qs}
                         : Box{u"Your search for \""_qs + kWord + u'"' + scope + plural(records),
                               Icon::Information, u"Search Complete !"_qs}};
    outcome.results =
        records.isEmpty() ? u"Sorry ! No results were found ..."_qs : testsupport::listed(records);
    outcome.yields = yields;
    return outcome;
}

Outcome suratShown(const QStringList& records, int yields = 0) {
    Outcome outcome;
    outcome.boxes = {
        {u"\""_qs + kEntry + u"\" has been displayed !", Icon::Information, u"Mirvane."_qs}};
    outcome.results = testsupport::listed(records) + kCrLf;
    outcome.status = kEntry + u"  |  Ayats : " + QString::number(records.size());
    outcome.yields = yields;
    return outcome;
}

Outcome ayatShown(const QString& record) {
    Outcome outcome;
    outcome.results = record;
    outcome.status = QStringLiteral("Done ... ");
    return outcome;
}

Outcome ayatNotFound(int yields = 0) {
    Outcome outcome;
    outcome.boxes = {
        {u"Sorry ! The Ayat was not found !\r\n"
         u"Make sure that u have entered a correct Ayat number."_qs,
         Icon::Information, u"Mirvane !"_qs}};
    outcome.status = QStringLiteral("Done ... ");
    outcome.yields = yields;
    return outcome;
}

const Box kUnexpected{
    u"Sorry ! An unexpected error occurred.\r\n"
    u"Please contact the software developer."_qs,
    Icon::Critical, u"Error !"_qs};

Outcome perform(ProgramDriver& program, int request) {
    switch (request) {
        case kWholeText:
            return program.searchWholeText(kWord);
        case kOneSurat:
            return program.searchInSurat(kWord, 2);
        case kSurat:
            return program.showSurat(2);
        default:
            return program.showAyat(2, QStringLiteral("255"));
    }
}

void addRows(const char* name, const QByteArray& bytes, const Outcome& wholeText,
             const Outcome& oneSurat, const Outcome& surat, const Outcome& ayat) {
    const char* requests[] = {"whole-text search", "one-surat search", "surat display",
                              "ayat lookup"};
    const Outcome* expected[] = {&wholeText, &oneSurat, &surat, &ayat};
    for (int request = kWholeText; request <= kAyat; ++request) {
        QTest::addRow("%s: %s", name, requests[request])
            << QString::fromLatin1(name) << bytes << request << *expected[request];
    }
}

QByteArray bytesFrom(int first, int last) {
    QByteArray bytes;
    for (int b = first; b <= last; ++b) {
        bytes += char(b);
    }
    return bytes;
}

// 300 records of surat 2, "002.001 ayat 1" to "002.300 ayat 300".
QStringList surat2Records() {
    return testsupport::numberedRecords(2, 300, u"ayat %1"_qs);
}

// What each request gives on the 300 records of surat2Records.
Outcome usual(int request) {
    const QStringList records = surat2Records();
    switch (request) {
        case kWholeText:
            return searched(records, false, 3);
        case kOneSurat:
            return searched(records, true);
        case kSurat:
            return suratShown(records, 3);
        default: {
            Outcome outcome = ayatShown(records[254]);
            outcome.yields = 2;
            return outcome;
        }
    }
}

}  // namespace

// The forking table comes first: once this process has painted, a copy forked from it would wait
// for ever on painting threads that fork does not copy.
class BadDatabaseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramDriver> program;
    QString written;

private slots:
    void initTestCase() { program = std::make_unique<ProgramDriver>(); }
    void cleanupTestCase() { program.reset(); }

    void requests_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("request");
        QTest::addColumn<Outcome>("expected");

        for (const auto& [name, bytes] :
             {std::pair{"empty file", QByteArray()},
              std::pair{"no #", QByteArray("002.255 ayat without its end")},
              std::pair{"only #", QByteArray("#")}}) {
            addRows(name, bytes, searched({}, false), searched({}, true), suratShown({}),
                    ayatNotFound());
        }

        addRows("tail without #", "002.001 ayat one#002.255 ayat in the tail",
                searched({u"002.001 ayat one"_qs}, false), searched({u"002.001 ayat one"_qs}, true),
                suratShown({u"002.001 ayat one"_qs}), ayatNotFound());

        const QString withNul = u"002.255 ayat"_qs + QChar(0) + u"with" + QChar(0) + u"nul";
        addRows("NUL bytes", QByteArrayLiteral("002.255 ayat\0with\0nul#"),
                searched({withNul}, false), searched({withNul}, true), suratShown({withNul}),
                ayatShown(withNul));

        // "#" (0x23) ends the first record; every other byte stands inside one.
        const QByteArray first = "002.255 ayat " + bytesFrom(0x00, 0x22);
        const QByteArray second = "002.256 " + bytesFrom(0x24, 0xFF);
        const QString firstText = testsupport::decodeWindows1252(first);
        addRows("every byte 0x00-0xFF", first + '#' + second + '#', searched({firstText}, false),
                searched({firstText}, true),
                suratShown({firstText, testsupport::decodeWindows1252(second)}),
                ayatShown(firstText));

        // The last record begins with its line break, so it belongs to no surat.
        const QStringList breaks{u"002.001 ayat\rone"_qs, u"002.002 ayat\ntwo"_qs,
                                 u"002.003 ayat\r\n"_qs, u"\n002.255 ayat"_qs};
        addRows("CR-only and LF-only breaks", database(breaks), searched(breaks, false),
                searched(breaks.first(3), true), suratShown(breaks.first(3)), ayatNotFound());

        const QString huge = u"002.002 "_qs + QString(50'000'000, u'x');
        const QStringList aroundHuge{u"002.001 ayat one"_qs, u"002.255 ayat two"_qs};
        addRows("a 50 MB record", database({aroundHuge[0], huge, aroundHuge[1]}),
                searched(aroundHuge, false), searched(aroundHuge, true),
                suratShown({aroundHuge[0], huge, aroundHuge[1]}), ayatShown(aroundHuge[1]));

        // Every request yields after every 100th record: the search through its bar up to 6100,
        // and past the bar's end on its own count.
        addRows("1 000 000 empty records", QByteArray(1'000'000, '#'), searched({}, false, 10'000),
                searched({}, true), suratShown({}, 10'000), ayatNotFound(10'000));

        // 50 MB of short records none of the requests wants: the file is far larger than anything
        // a request may hold.
        QByteArray shortRecords;
        shortRecords.reserve(50'000'000);
        for (int i = 0; i < 1'000'000; ++i) {
            shortRecords += "001.001 " + QByteArray(41, 'x') + '#';
        }
        addRows("1 000 000 short records", shortRecords, searched({}, false, 10'000),
                searched({}, true), suratShown({}, 10'000), ayatNotFound(10'000));

        const QStringList unpadded{u"2.255 ayat one"_qs, u"2.1 ayat two"_qs};
        addRows("keys without leading zeros", database(unpadded), searched(unpadded, false),
                searched({}, true), suratShown({}), ayatNotFound());

        const QStringList blocks{u"002.001 ayat one"_qs, u"003.001 ayat two"_qs,
                                 u"002.255 ayat three"_qs};
        addRows("a surat in two blocks", database(blocks), searched(blocks, false),
                searched(blocks.first(1), true), suratShown(blocks.first(1)), ayatShown(blocks[2]));

        const QStringList twins{u"002.255 ayat first"_qs, u"002.255 ayat second"_qs};
        addRows("duplicate keys", database(twins), searched(twins, false), searched(twins, true),
                suratShown(twins), ayatShown(twins[0]));
    }

    // Each request runs in a copy of this process, so that its memory, its time and any crash
    // are its own.
    void requests() {
        QFETCH(QString, database);
        QFETCH(QByteArray, bytes);
        QFETCH(int, request);
        QFETCH(Outcome, expected);
        if (written != database) {
            testsupport::writeFile(program->databasePath(), bytes);
            written = database;
        }
        testsupport::FakeHooks& hooks = program->app.hooks;
        const auto seen = testsupport::runInChild(hooks, [&] {
            ::alarm(kHangSeconds);
            const qint64 residentBefore = testsupport::residentKb();
            QElapsedTimer clock;
            clock.start();
            const Outcome outcome = perform(*program, request);
            hooks.notes = ProgramDriver::describe(outcome, expected);
            hooks.notes << QString::number(clock.elapsed())
                        << QString::number(testsupport::peakResidentKb() - residentBefore)
                        << QString::number(outcome.results.size());
        });
        QVERIFY2(!seen.ended && seen.exitCode == 0,
                 "the request crashed, ended the program or ran for a minute");
        QStringList lines = seen.notes;
        const qsizetype resultChars = lines.takeLast().toLongLong();
        const qint64 growthKb = lines.takeLast().toLongLong();
        const qint64 ms = lines.takeLast().toLongLong();
        QCOMPARE(lines, ProgramDriver::describe(expected, expected));
        const qint64 boundKb = memoryBoundKb(largestRecord(bytes), resultChars);
        QVERIFY2(
            ms <= kMsPerRequest && growthKb <= boundKb,
            qPrintable(QStringLiteral("took %1 ms (limit %2), memory grew by %3 MiB (bound %4)")
                           .arg(ms)
                           .arg(kMsPerRequest)
                           .arg(growthKb / 1024)
                           .arg(boundKb / 1024)));
    }

    void endlessRecord_data() {
        QTest::addColumn<int>("request");
        QTest::newRow("whole-text search") << int(kWholeText);
        QTest::newRow("one-surat search") << int(kOneSurat);
        QTest::newRow("surat display") << int(kSurat);
        QTest::newRow("ayat lookup") << int(kAyat);
    }
    // A terabyte with no "#" (a sparse file: nothing but NUL bytes) ends each request with its
    // failure message once the record passes its limit, holding a bounded amount of memory.
    void endlessRecord() {
        QFETCH(int, request);
        if (written != u"endless") {
            QFile file(program->databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.resize(qint64(1) << 40));
            written = QStringLiteral("endless");
        }
        Outcome failed;
        failed.boxes = {kUnexpected};
        if (request == kSurat || request == kAyat) {
            failed.status = QStringLiteral("Please Wait !");
        }
        // Each 100th record read yields; a search yields through its progress bar at its first
        // record, which never comes.
        testsupport::FakeHooks& hooks = program->app.hooks;
        const auto seen = testsupport::runInChild(hooks, [&] {
            ::alarm(kHangSeconds);
            const qint64 residentBefore = testsupport::residentKb();
            const Outcome outcome = perform(*program, request);
            hooks.notes = ProgramDriver::describe(outcome, failed);
            hooks.notes << QString::number(testsupport::peakResidentKb() - residentBefore);
        });
        QVERIFY2(!seen.ended && seen.exitCode == 0,
                 "the request crashed, ended the program or ran for a minute");
        QStringList lines = seen.notes;
        const qint64 growthKb = lines.takeLast().toLongLong();
        QCOMPARE(lines, ProgramDriver::describe(failed, failed));
        // The record's room at its largest, twice while it is copied, and the toolkit's share.
        const qint64 boundKb = 3 * 2 * data::kMaxRecordLength / 1024 + 64 * 1024;
        QVERIFY2(growthKb <= boundKb, qPrintable(QStringLiteral("memory grew by %1 MiB (bound %2)")
                                                     .arg(growthKb / 1024)
                                                     .arg(boundKb / 1024)));
    }

    void everyByte_savedBackUnchanged() {
        const QByteArray first = "002.001 " + bytesFrom(0x00, 0x22);
        const QByteArray second = "002.002 " + bytesFrom(0x24, 0xFF);
        testsupport::writeFile(program->databasePath(), first + '#' + second + '#');
        written.clear();
        program->showSurat(2);
        const QString path = program->folder() + u"/every byte.txt";
        const Outcome saved = program->save(path);
        QCOMPARE(saved.boxes,
                 (QList<Box>{{u"The result has been saved successfully to \""_qs + path + u'"',
                              Icon::Information, u"Result Saved !"_qs}}));
        QCOMPARE(testsupport::readFile(path),
                 "\r\n\r\n" + first + "\r\n\r\n" + second + "\r\n\r\n");
    }

    void databaseGone_data() {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("atYield");
        const char* requests[] = {"whole-text search", "one-surat search", "surat display",
                                  "ayat lookup"};
        for (int request = kWholeText; request <= kAyat; ++request) {
            for (const char* replacement :
                 {"nothing", "a folder", "a fifo", "a link to /dev/zero"}) {
                for (const bool atYield : {false, true}) {
                    // The search in one surat never yields, so nothing can happen during it.
                    if (atYield && request == kOneSurat) {
                        continue;
                    }
                    QTest::addRow("%s, replaced by %s %s", requests[request], replacement,
                                  atYield ? "at the first yield" : "between two requests")
                        << request << QString::fromLatin1(replacement) << atYield;
                }
            }
        }
    }

    // An open file stays readable when its name goes, so a scan under way ends as usual; the next
    // request finds no database and says so at once (a pipe is not waited on, a device not read
    // without end); once the file is back, requests work again.
    void databaseGone() {
        QFETCH(int, request);
        QFETCH(QString, replacement);
        QFETCH(bool, atYield);
        const QString path = program->databasePath();
        testsupport::writeFile(path, database(surat2Records()));
        written.clear();
        const auto takeAway = [&] {
            QVERIFY(QFile::remove(path));
            if (replacement == u"a folder") {
                QVERIFY(QDir().mkdir(path));
            } else if (replacement == u"a fifo") {
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            } else if (replacement != u"nothing") {
                QVERIFY(QFile::link(u"/dev/zero"_qs, path));
            }
        };
        testsupport::FakeHooks& hooks = program->app.hooks;
        if (atYield) {
            hooks.atYield[hooks.yields + 1] = takeAway;
        }
        const Outcome first = perform(*program, request);
        hooks.atYield.clear();
        QCOMPARE(ProgramDriver::describe(first, usual(request)),
                 ProgramDriver::describe(usual(request), usual(request)));
        if (!atYield) {
            takeAway();
        }
        QVERIFY(!QFileInfo(path).isFile());

        Outcome failed;
        failed.boxes = {kUnexpected};
        if (request == kSurat || request == kAyat) {
            failed.status = QStringLiteral("Please Wait !");
        }
        if (request == kAyat) {
            failed.results = first.results;  // the lookup keeps what the box showed
        }
        const Outcome second = perform(*program, request);
        QCOMPARE(ProgramDriver::describe(second, failed), ProgramDriver::describe(failed, failed));

        if (replacement == u"a folder") {
            QVERIFY(QDir().rmdir(path));
        } else {
            QFile::remove(path);
        }
        testsupport::writeFile(path, database(surat2Records()));
        const Outcome third = perform(*program, request);
        QCOMPARE(ProgramDriver::describe(third, usual(request)),
                 ProgramDriver::describe(usual(request), usual(request)));
    }
};

QTEST_MAIN(BadDatabaseTest)
#include "tst_baddatabase.moc"
