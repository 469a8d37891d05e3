#include "BenchHooks.h"
#include "Benchmarks.h"
#include "PaintedHits.h"
#include "ScaledDatabases.h"
#include "SearchScreen.h"
#include "Timing.h"
#include "data/Module1.h"
#include "platform/RichTextBox.h"

namespace bench {

Registered registerSearchPaint(const BenchContext& context, const std::string& name,
                               const QString& database, const SearchQuery& query) {
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [=](benchmark::State& state) {
                   Module1::DatabasePath = database;
                   context.search.setQuery(query.text, query.caseSensitive, query.surat);
                   timeIterations(
                       state, context.baselineDatabase,
                       [&] {
                           context.search.clearResults();
                           context.search.paintResults();
                           context.hooks.lastBox.clear();
                       },
                       [&] {
                           context.search.clickSearch();
                           context.search.paintResults();
                       },
                       [&]() -> QString {
                           const int matches = SearchScreen::matchCount(context.hooks.lastBox);
                           state.counters["matches"] = matches;
                           if (matches <= 0) {
                               return QStringLiteral("no result: ") + context.hooks.lastBox;
                           }
                           return checkPaintedHits(
                               context.search.results(), query.text,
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
            Module1::DatabasePath = database;
            context.search.setQuery(QStringLiteral("the"), false, 0);
            context.search.clickSearch();
            const QString result = context.search.results().text();
            timeIterations(
                state, context.baselineDatabase, [&] { context.search.clearResults(); },
                [&] { context.search.results().setText(result); },
                [&]() -> QString {
                    state.counters["chars"] = static_cast<double>(result.size());
                    if (context.search.results().text() != result) {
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
}

}  // namespace bench
