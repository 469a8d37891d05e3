// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benchmarks.h"
#include "ScaledDatabases.h"

#include <QFileInfo>

namespace bench {

namespace {

struct ScriptCase {
    const char* code;
    // A word as the text spells it, marks and all, and as a reader types it, without them.
    QString spelt;
    QString typed;
};

}  // namespace

void registerScriptBenchmarks(const BenchContext& context) {
    const QString folder = QFileInfo(context.databases.realPath()).path();
    const ScriptCase cases[] = {
        {"ar", u"\u0671\u0644\u0644\u0651\u064e\u0647\u0650"_qs, u"\u0627\u0644\u0644\u0647"_qs},
        {"ur", u"\u0627\u0644\u0644\u06c1"_qs, u"\u0631\u062d\u0645\u0627\u0646"_qs},
    };
    for (const ScriptCase& script : cases) {
        const QString database = folder + u"/quran-" + QLatin1String(script.code) + u".txt";
        if (!QFileInfo(database).isFile()) {
            continue;  // the targets tell the rows as missing
        }
        // Every ratio against the plain read of this same file: a UTF-8 text is longer in bytes
        // than in characters.
        BenchContext own = context;
        own.baselineDatabase = database;
        registerScan(own, row::script(script.code, row::kScriptScan), database);
        registerSearch(own, row::script(script.code, row::kScriptSearchCaseSensitive), database,
                       {script.spelt, true, 0, true});
        registerSearch(own, row::script(script.code, row::kScriptSearchMarksSkipped), database,
                       {script.typed, false, 0, true});
    }
}

}  // namespace bench
