// SPDX-License-Identifier: GPL-3.0-or-later
#include "Baseline.h"
#include "Benchmarks.h"
#include "ReaderScreen.h"
#include "ScaledDatabases.h"
#include "SearchScreen.h"
#include "SearchScreenDriver.h"
#include "Timing.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "data/VerseKey.h"
#include "widgets/RichTextBox.h"

#include <QFileInfo>

namespace bench {

namespace {

// A surat to display and the number of ayats the screen must then report for the run to count as
// right.
struct SuratCase {
    int surat;
    int ayats;
};

// Compared as the beginning of a box's text, so whatever follows it in the box does not matter.
const QString& notFoundBox() {
    static const QString text = QStringLiteral("Sorry ! The Ayat was not found !");
    return text;
}

using testsupport::screens::SearchScreenDriver;

// Judges a search by the last message box alone, so the boxes must be cleared before each run. A
// negative count means that the box is not that of a completed search. With expectMatches unset
// any count will do; otherwise only whether there were matches is compared: false with 3 matches
// gives "unexpected result count 3".
QString searchOutcome(benchmark::State& state, const testsupport::FakeHooks& hooks,
                      std::optional<bool> expectMatches) {
    const int matches = testsupport::screens::SearchScreenDriver::matchCount(lastBox(hooks));
    if (matches < 0) {
        return QStringLiteral("the search did not complete: ") + lastBox(hooks);
    }
    if (expectMatches && (matches > 0) != *expectMatches) {
        return QStringLiteral("unexpected result count %1").arg(matches);
    }
    state.counters["matches"] = matches;
    return {};
}

// The benchmark's body runs after this function has returned, so it captures by copy; a reference
// to the local database would dangle by then. The same holds for the other functions here that
// register a row.
void registerBaselineAndScan(const BenchContext& context) {
    const QString database = context.databases.realPath();
    benchmark::RegisterBenchmark(
        row::kBaseline,
        [=](benchmark::State& state) {
            // Kept outside the timed step so that the check can read what the last run counted.
            qint64 ends = 0;
            timeIterations(
                state, context.baselineDatabase, [] {},
                [&] { benchmark::DoNotOptimize(ends = countRecordEnds(database)); },
                [&]() -> QString {
                    state.counters["records"] = static_cast<double>(ends);
                    return ends > 0 ? QString() : QStringLiteral("no record in the database");
                });
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    // Reads the same file as the baseline row, so that the two times can be compared.
    registerScan(context, row::kRecordScan, database);
}

void registerSurat(const BenchContext& context, const std::string& name, const SuratCase& surat) {
    const QString database = context.databases.realPath();
    benchmark::RegisterBenchmark(
        name.c_str(),
        [=](benchmark::State& state) {
            // The rows share one reader screen, and another row may have set another database, so
            // each row sets its own before the timing.
            context.reader.useDatabase(database);
            timeIterations(
                state, context.baselineDatabase,
                [&] {
                    // Emptied before each run, so that a surat left from the run before cannot
                    // satisfy the check.
                    context.reader.clearResults();
                    context.hooks.boxes.clear();
                },
                [&] { context.reader.driver().showSurat(surat.surat); },
                [&]() -> QString {
                    // A description without a count gives -1, which equals no expected number and
                    // so fails the row.
                    const int ayats = context.reader.ayatCount();
                    state.counters["ayats"] = ayats;
                    return ayats == surat.ayats ? QString()
                                                : QStringLiteral("%1 ayats shown").arg(ayats);
                });
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Times the saving alone: the search that fills the results is made once, before the iterations,
// and every run saves those same results.
void registerSave(const BenchContext& context) {
    const QString database = context.databases.realPath();
    benchmark::RegisterBenchmark(
        "save/the_result",
        [=](benchmark::State& state) {
            context.search.useDatabase(database);
            const SearchScreenDriver& screen = context.search.driver();
            screen.search(QStringLiteral("the"), false);
            const QString path = context.databases.scratchPath(QStringLiteral("results.txt"));
            timeIterations(
                state, context.baselineDatabase,
                [&] {
                    // The check reads the last box, so one from an earlier save must be gone; the
                    // answer is set anew so that each save is given the same path.
                    context.hooks.boxes.clear();
                    context.hooks.saveRequests.clear();
                    context.hooks.saveAnswers = {path};
                },
                [&] { screen.click(search::screen::Form1::kSave); },
                [&]() -> QString {
                    const qint64 bytes = QFileInfo(path).size();
                    state.counters["bytes"] = static_cast<double>(bytes);
                    const bool saved =
                        lastBox(context.hooks)
                            .startsWith(QStringLiteral("The result has been saved successfully"));
                    // A file from an earlier run may still be there, so its size proves nothing
                    // without the box, and the box does not prove that the text was written. Hence
                    // both are asked for: results of 1000 characters need a file of at least 1001
                    // bytes.
                    if (!saved || bytes <= screen.results()->text().size()) {
                        return QStringLiteral("not saved: ") + lastBox(context.hooks);
                    }
                    return {};
                });
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

// Returns the registered benchmark so that the caller can set further options on it.
Registered registerScan(const BenchContext& context, const std::string& name,
                        const QString& database) {
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [=](benchmark::State& state) {
                   // Shared by the three steps below: set to zero before each run, counted up in
                   // the timed one and read by the check. Without the reset the counter would add
                   // up the records of all runs.
                   qint64 records = 0;
                   timeIterations(
                       state, context.baselineDatabase, [&] { records = 0; },
                       [&] {
                           // The callback goes on at every record, so the scan is never cut short
                           // and the time is that of reading the whole database.
                           data::ScanRecords(data::Database(database), [&](const QString&) {
                               ++records;
                               return data::Step::GoOn;
                           });
                           benchmark::DoNotOptimize(records);
                       },
                       [&]() -> QString {
                           state.counters["records"] = static_cast<double>(records);
                           return records > 0 ? QString()
                                              : QStringLiteral("no record in the database");
                       });
               })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// A surat of 0 in the query searches the whole text. The query's expectMatches is passed on to
// searchOutcome, which decides whether the run was right.
Registered registerSearch(const BenchContext& context, const std::string& name,
                          const QString& database, const SearchQuery& query) {
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [=](benchmark::State& state) {
                   context.search.useDatabase(database);
                   // Filled in once, since only the click is timed; the query has to stay in place
                   // while the results are cleared between runs.
                   context.search.driver().setQuery(query.text, query.caseSensitive, query.surat);
                   timeIterations(
                       state, context.baselineDatabase,
                       [&] {
                           // Clearing the results here keeps the cost of removing the old ones out
                           // of the timed click, and clearing the boxes keeps searchOutcome from
                           // reading the box of an earlier search.
                           context.search.clearResults();
                           context.hooks.boxes.clear();
                       },
                       [&] { context.search.driver().click(search::screen::Form1::kSearch); },
                       [&] { return searchOutcome(state, context.hooks, query.expectMatches); });
               })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Checks each run by two signs that must agree: the text of the results and the message box. A
// missing ayat is thus a right outcome too, when the query expects it.
Registered registerAyat(const BenchContext& context, const std::string& name,
                        const QString& database, const AyatQuery& query) {
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [=](benchmark::State& state) {
                   context.reader.useDatabase(database);
                   // The space after the key ends the number, so a longer one that begins with the
                   // same digits does not match.
                   const QString key =
                       data::VerseKey{query.surat, query.ayat.toInt()}.text() + u' ';
                   timeIterations(
                       state, context.baselineDatabase,
                       [&] {
                           context.reader.clearResults();
                           context.hooks.boxes.clear();
                       },
                       [&] { context.reader.driver().showAyat(query.surat, query.ayat); },
                       [&]() -> QString {
                           const bool found =
                               context.reader.driver().results()->text().startsWith(key);
                           state.counters["found"] = found ? 1 : 0;
                           if (found != query.expectFound) {
                               return QStringLiteral("ayat %1 found: %2").arg(key).arg(found);
                           }
                           const bool told = lastBox(context.hooks).startsWith(notFoundBox());
                           // Exactly one of the two must hold. An ayat that is shown along with
                           // the box, or neither shown nor reported as missing, is an error.
                           if (told == found) {
                               return QStringLiteral("wrong box: ") + lastBox(context.hooks);
                           }
                           return {};
                       });
               })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Benchmarks run by default in the order they are registered, so the baseline and the plain scan
// come first in the table.
void registerRequestBenchmarks(const BenchContext& context) {
    registerBaselineAndScan(context);

    const QString database = context.databases.realPath();
    // The values are the text, whether case counts, the surat and whether matches are expected.
    registerSearch(context, row::kSearchTheWhole, database,
                   {QStringLiteral("the"), false, 0, true});
    registerSearch(context, "search/whole/mercy_cs", database,
                   {QStringLiteral("mercy"), true, 0, true});
    // A word that must not be found: the row gives the cost of a whole search with no results to
    // show, and fails if there is a match.
    registerSearch(context, "search/whole/nomatch_ci", database,
                   {QStringLiteral("xylophone"), false, 0, false});
    // The last surat and then the first, each searched for the same word as the whole text above.
    registerSearch(context, "search/surat_114/the_ci", database,
                   {QStringLiteral("the"), false, 114, true});
    registerSearch(context, "search/surat_1/the_ci", database,
                   {QStringLiteral("the"), false, 1, true});

    // The first surat, the longest and the last, with their known numbers of ayats.
    for (const SuratCase& surat : {SuratCase{1, 7}, SuratCase{2, 286}, SuratCase{114, 6}}) {
        registerSurat(context, "reader/surat/" + std::to_string(surat.surat), surat);
    }
    // The very first ayat, one far into the longest surat and the very last. The number is kept as
    // text because the screen's driver is given it so; registerAyat converts it for the key alone.
    for (const AyatQuery& ayat :
         {AyatQuery{1, QStringLiteral("1"), true}, AyatQuery{2, QStringLiteral("255"), true},
          AyatQuery{114, QStringLiteral("6"), true}}) {
        registerAyat(context,
                     "reader/ayat/" + std::to_string(ayat.surat) + ":" + ayat.ayat.toStdString(),
                     database, ayat);
    }
    // Surat 1 has 7 ayats, so 999 cannot be found: the row passes only if the results do not begin
    // with its key and the box says so.
    registerAyat(context, "reader/ayat/1:999_missing", database, {1, QStringLiteral("999"), false});

    // Needs no row before it, since it sets the database and makes its own search.
    registerSave(context);
}

}  // namespace bench
