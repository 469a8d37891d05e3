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

struct LooseCase {
    const char* code;
    const char* row;
    QString what;
    std::optional<bool> expectMatches;
};

// Every ratio against the plain read of the script's own file: a UTF-8 text is longer in bytes
// than in characters. Empty when the file is not shipped; the targets tell its rows as missing.
QString databaseOf(const BenchContext& context, const char* code) {
    const QString database =
        QFileInfo(context.databases.realPath()).path() + u"/quran-" + QLatin1String(code) + u".txt";
    return QFileInfo(database).isFile() ? database : QString();
}

}  // namespace

void registerScriptBenchmarks(const BenchContext& context) {
    const ScriptCase cases[] = {
        {"ar", u"\u0671\u0644\u0644\u0651\u064e\u0647\u0650"_qs, u"\u0627\u0644\u0644\u0647"_qs},
        {"ur", u"\u0627\u0644\u0644\u06c1"_qs, u"\u0631\u062d\u0645\u0627\u0646"_qs},
    };
    for (const ScriptCase& script : cases) {
        BenchContext own = context;
        own.baselineDatabase = databaseOf(context, script.code);
        if (own.baselineDatabase.isEmpty()) {
            continue;
        }
        const QString& database = own.baselineDatabase;
        registerScan(own, row::script(script.code, row::kScriptScan), database);
        registerSearch(own, row::script(script.code, row::kScriptSearchCaseSensitive), database,
                       {script.spelt, true, 0, true});
        registerSearch(own, row::script(script.code, row::kScriptSearchMarksSkipped), database,
                       {script.typed, false, 0, true});
    }
    // The everyday spelling and the Persian keyboard's letters find verses only where the loose
    // comparison forgives them.
    const LooseCase loose[] = {
        {row::kScriptArabicCode, row::kScriptArabicLoose[0],
         u"\u0627\u0644\u0635\u0644\u0627\u0629"_qs, std::nullopt},
        {row::kScriptArabicCode, row::kScriptArabicLoose[1], u"\u06A9\u062A\u0627\u0628"_qs,
         std::nullopt},
        {row::kScriptArabicCode, row::kScriptArabicLoose[2],
         u"\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650"_qs, true},
        {row::kScriptArabicCode, row::kScriptArabicLoose[3], u"zzzq"_qs, false},
        {row::kScriptAccentsCode, row::kScriptAccentsSkipped, u"moises"_qs, true},
    };
    for (const LooseCase& search : loose) {
        BenchContext own = context;
        own.baselineDatabase = databaseOf(context, search.code);
        if (!own.baselineDatabase.isEmpty()) {
            registerSearch(own, row::script(search.code, search.row), own.baselineDatabase,
                           {search.what, false, 0, search.expectMatches});
        }
    }
}

}  // namespace bench
