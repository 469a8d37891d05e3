// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benchmarks.h"
#include "PaintedHits.h"
#include "ScaledDatabases.h"
#include "SearchScreen.h"
#include "SearchScreenDriver.h"
#include "Timing.h"
#include "data/Module1.h"
#include "widgets/RichTextBox.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace bench {

namespace {

using testsupport::screens::SearchScreenDriver;

// Registers the benchmarks that drive the real search screen and force its results box to paint.
// Each one points the shared screen at its database, then gives timeIterations() three callbacks:
// one that puts the screen back to a known state, one that does the work, and one that checks the
// outcome and returns an error text or an empty string. As the screen is shared, a benchmark must
// choose its database before it searches and cannot count on what an earlier one left in the box.
constexpr int kScrollSteps = 20;

// With the whole "the" result in the box: twenty scrolls down its length and a select-all, each
// painted, as a user reads and copies it.
void registerScrollAndSelect(const BenchContext& context, const QString& database) {
    benchmark::RegisterBenchmark(
        "screen/scroll_select_all/the_result",
        [=](benchmark::State& state) {
            context.search.useDatabase(database);
            context.search.driver().search(QStringLiteral("the"), false);
            // The box's text can be whole before its document is. Scrolling earlier would work on
            // a range that still grows, so events run here until the document catches up, for ten
            // seconds at most.
            if (!context.search.waitUntilDocumentWhole()) {
                state.SkipWithError("the box never took the whole result in");
                return;
            }
            widgets::RichTextBox& box = *context.search.driver().results();
            QScrollBar& bar = *box.verticalScrollBar();
            timeIterations(
                state, context.baselineDatabase,
                [&] {
                    // Moving the cursor without keeping its anchor drops the selection left by the
                    // previous pass, so each pass selects everything afresh.
                    box.moveCursor(QTextCursor::Start);
                    bar.setValue(0);
                    context.search.paintResults();
                },
                [&] {
                    for (int step = 1; step <= kScrollSteps; ++step) {
                        // Multiplying before dividing makes the last step land exactly on the
                        // maximum, which the check below relies on. With a maximum of 1010, step 1
                        // gives 50 and step 20 gives 1010; dividing first would end at 1000. The
                        // product has to fit an int, so the maximum may reach about 107 million.
                        bar.setValue(bar.maximum() * step / kScrollSteps);
                        context.search.paintResults();
                    }
                    box.selectAll();
                    context.search.paintResults();
                },
                [&]() -> QString {
                    if (bar.maximum() == 0 || bar.value() != bar.maximum()) {
                        return QStringLiteral("the box did not scroll to its end");
                    }
                    // A selection counts one paragraph end fewer than the document.
                    const qsizetype selected = box.textCursor().selectedText().size();
                    // For the two lines "ab" and "c" the document counts 5 characters and the
                    // selection 4, as the separator between them is counted in both.
                    if (selected != box.document()->characterCount() - 1) {
                        return QStringLiteral("the select-all took %1 characters").arg(selected);
                    }
                    return {};
                });
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

// The lambda runs long after this call returns, so it holds copies of the context, path and query.
// The returned handle lets a caller add settings, as the scale benchmarks do with MinTime(). Only
// the text, case and surat of the query are used: a row registered here fails unless something
// matches.
Registered registerSearchPaint(const BenchContext& context, const std::string& name,
                               const QString& database, const SearchQuery& query) {
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [=](benchmark::State& state) {
                   context.search.useDatabase(database);
                   const SearchScreenDriver& screen = context.search.driver();
                   screen.setQuery(query.text, query.caseSensitive, query.surat);
                   timeIterations(
                       state, context.baselineDatabase,
                       [&] {
                           context.search.clearResults();
                           context.search.paintResults();
                           // Without this the check could read the count from a box of an earlier
                           // pass.
                           context.hooks.boxes.clear();
                       },
                       [&] {
                           screen.click(search::screen::Form1::kSearch);
                           // An immediate repaint puts the painting inside the work; otherwise it
                           // would wait for a later event.
                           context.search.paintResults();
                       },
                       [&]() -> QString {
                           const int matches = testsupport::screens::SearchScreenDriver::matchCount(
                               lastBox(context.hooks));
                           state.counters["matches"] = matches;
                           if (matches <= 0) {
                               return QStringLiteral("no result: ") + lastBox(context.hooks);
                           }
                           return checkPaintedHits(
                               *screen.results(), query.text,
                               query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
                       });
               })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void registerScreenBenchmarks(const BenchContext& context) {
    const QString database = context.databases.realPath();
    // What the largest result alone costs the box to take in, the floor of the "the" search.
    benchmark::RegisterBenchmark(
        row::kBoxSetTextThe,
        [=](benchmark::State& state) {
            context.search.useDatabase(database);
            const SearchScreenDriver& screen = context.search.driver();
            screen.search(QStringLiteral("the"), false);
            widgets::RichTextBox& box = *screen.results();
            // Taken as a copy, because clearResults() empties the box before the text is set
            // again.
            const QString result = box.text();
            timeIterations(
                state, context.baselineDatabase, [&] { context.search.clearResults(); },
                [&] { box.setText(result); },
                [&]() -> QString {
                    state.counters["chars"] = static_cast<double>(result.size());
                    if (box.text() != result) {
                        return QStringLiteral("the box holds another text");
                    }
                    return {};
                });
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    registerSearchPaint(context, row::kSearchPaintThe, database,
                        {QStringLiteral("the"), false, 0, true});
    registerSearchPaint(context, "screen/search_paint/mercy_cs", database,
                        {QStringLiteral("mercy"), true, 0, true});
    registerScrollAndSelect(context, database);
}

}  // namespace bench
