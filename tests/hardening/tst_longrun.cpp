// SPDX-License-Identifier: GPL-3.0-or-later
// A long run in one process: a thousand requests of every kind, in turn on both screens, with
// saves between them. Each request gives every time what it gave the first time, and the run
// keeps neither memory nor files.
#include "BoxText.h"
#include "Fixture.h"
#include "ProcessUsage.h"
#include "ProgramDriver.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTest>

using hooks::Icon;
using testsupport::Box;
using testsupport::Outcome;
using testsupport::screens::ProgramDriver;

namespace {

// 1000 requests make 250 of each kind. The ayat requests repeat only after 420 requests (15 ayats
// with 7 surats, one in four requests), so a much shorter run would compare few of them.
constexpr int kRequests = 1000;
// Must stay below kRequests: the baselines are read when the loop reaches this number, and would
// otherwise stay at zero.
constexpr int kWarmUp = 100;
constexpr int kSaveEvery = 10;
constexpr int kSurats = 6;
constexpr int kAyats = 50;

// Memory the toolkit and the allocator may still take up once warm, whatever the program does.
// AddressSanitizer holds freed memory back (256 MiB by default, and its own bookkeeping besides)
// before it hands it out again; the plain build is the one that holds the tight bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kSlackKb = 4 * 1024 + 512 * 1024;
#else
constexpr qint64 kSlackKb = 4 * 1024;
#endif

QByteArray database() {
    QStringList records;
    for (int surat = 1; surat <= kSurats; ++surat) {
        // The surat number is joined on, not put in with arg(), which would fill the %1 that is
        // left for the ayat number.
        records += testsupport::numberedRecords(surat, kAyats,
                                                u"ayat %1 of surat "_qs + QString::number(surat));
    }
    return testsupport::database(records);
}

// The mix matters: a word in another letter case than the records, one that stands in every record
// and one that stands in none.
const QStringList kWords{u"ayat 1 "_qs, u"SURAT 3"_qs, u"of"_qs, u"nowhere"_qs};

}  // namespace

class LongRunTest : public QObject {
    Q_OBJECT

private slots:
    void thousandRequests_sameAnswers_noGrowth() {
        // One driver serves the whole loop, so whatever a request or a save leaves behind meets
        // the next one. A new driver for each request would hide it.
        ProgramDriver program(database());
        QMap<QString, QStringList> firstAnswers;
        qsizetype largestResult = 0;
        qint64 residentAfterWarmUp = 0;
        qint64 peakAfterWarmUp = 0;
        QStringList filesAfterWarmUp;
        QElapsedTimer clock;
        clock.start();

        for (int i = 0; i < kRequests; ++i) {
            // Read before request 100 runs, so the baseline covers requests 0 to 99 and their ten
            // saves, which have by then written each of the five files twice.
            if (i == kWarmUp) {
                residentAfterWarmUp = testsupport::residentKb();
                peakAfterWarmUp = testsupport::peakResidentKb();
                filesAfterWarmUp = testsupport::openFiles();
            }
            // Dividing by 4 first gives the four kinds in a group the same surat: requests 24 to
            // 27 all take surat 7, and request 28 is back at surat 1.
            const int surat = (i / 4) % (kSurats + 1) + 1;  // surat 7 has no records
            // Runs past the last ayat on purpose: request 3 asks for ayat 22, request 47 for ayat
            // 330 % 60 + 1 = 31, and request 59 for ayat 54, which no surat has.
            const QString ayat = QString::number((i * 7) % (kAyats + 10) + 1);
            QString key;
            Outcome outcome;
            switch (i % 4) {
                case 0:
                    // The key must hold everything that varies in the request, or two different
                    // requests would be compared as one.
                    key = u"search "_qs + kWords[(i / 4) % kWords.size()];
                    outcome = program.searchWholeText(kWords[(i / 4) % kWords.size()]);
                    break;
                case 1:
                    key = u"search in "_qs + QString::number(surat);
                    outcome = program.searchInSurat(u"ayat"_qs, surat);
                    break;
                case 2:
                    key = u"surat "_qs + QString::number(surat);
                    outcome = program.showSurat(surat);
                    break;
                default:
                    key = u"ayat "_qs + QString::number(surat) + u':' + ayat;
                    outcome = program.showAyat(surat, ayat);
                    break;
            }
            largestResult = qMax(largestResult, outcome.results.size());
            const QStringList answer = ProgramDriver::describe(outcome, outcome);
            const auto first = firstAnswers.constFind(key);
            // A first answer has nothing to be compared with, so it is only checked for error
            // boxes before it becomes the measure for later ones.
            if (first == firstAnswers.constEnd()) {
                for (const Box& box : outcome.boxes) {
                    QVERIFY2(box.icon != Icon::Critical, qPrintable(key + u": " + box.text));
                }
                firstAnswers.insert(key, answer);
            } else {
                QVERIFY2(answer == *first, qPrintable(u"request "_qs + QString::number(i) + u", " +
                                                      key + u": " + answer.join(u" | ")));
            }

            // Falls on requests 9, 19, 29 and so on, which are by turns a search in a surat and an
            // ayat display.
            if (i % kSaveEvery == kSaveEvery - 1) {
                const QString path =
                    program.folder() + QStringLiteral("/run-%1.txt").arg((i / kSaveEvery) % 5);
                const QList<Box> boxes = program.save(path).boxes;
                // A blank result is not written at all: the save must answer with its notice
                // instead.
                if (outcome.results.trimmed().isEmpty()) {
                    QCOMPARE(boxes,
                             (QList<Box>{{u"There is nothing in the results box to save !"_qs,
                                          Icon::Information, u"Mirvane"_qs}}));
                } else {
                    QCOMPARE(boxes,
                             (QList<Box>{
                                 {u"The result has been saved successfully to \""_qs + path + u'"',
                                  Icon::Information, u"Result Saved !"_qs}}));
                    // The five paths are used again and again, so an exact comparison also shows a
                    // longer earlier text that was not cut off.
                    QCOMPARE(testsupport::readFile(path), outcome.results.toLatin1() + "\r\n");
                }
            }
        }

        // A QString takes two bytes a character, hence the 2. A largest result of 300000
        // characters gives 600000 / 1024 = 585 KiB on top of the slack.
        const qint64 boundKb = 2 * largestResult / 1024 + kSlackKb;
        const qint64 residentGrowth = testsupport::residentKb() - residentAfterWarmUp;
        // The peak never falls, so it also shows memory that was taken during a request and given
        // back before the end.
        const qint64 peakGrowth = testsupport::peakResidentKb() - peakAfterWarmUp;
        qInfo("%d requests in %lld ms; resident %+lld KiB, peak %+lld KiB (bound %lld KiB)",
              kRequests, clock.elapsed(), residentGrowth, peakGrowth, boundKb);
        QVERIFY2(residentGrowth <= boundKb && peakGrowth <= boundKb,
                 qPrintable(QStringLiteral("after warming up, resident memory grew by %1 KiB and "
                                           "its peak by %2 KiB; bound %3 KiB")
                                .arg(residentGrowth)
                                .arg(peakGrowth)
                                .arg(boundKb)));
        // Compares the lists themselves, not their lengths, so one file swapped for another shows
        // too.
        QCOMPARE(testsupport::openFiles(), filesAfterWarmUp);
    }
};

QTEST_MAIN(LongRunTest)
#include "tst_longrun.moc"
