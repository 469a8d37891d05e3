// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHooks.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

namespace bench {

class ReaderScreen;
class ScaledDatabases;
class SearchScreen;

// What every benchmark works with; all of it lives for the whole run.
struct BenchContext {
    testsupport::FakeHooks& hooks;
    const ScaledDatabases& databases;
    QString baselineDatabase;  // what every ratio is taken against: the real database
    SearchScreen& search;
    ReaderScreen& reader;
};

struct SearchQuery {
    QString text;
    bool caseSensitive;
    int surat;  // 0: the whole text
    // Whether the search must find something; none where it finds what other work on the loose
    // comparison makes it find, the time being what the row is for.
    std::optional<bool> expectMatches;
};

struct AyatQuery {
    int surat;
    QString ayat;
    bool expectFound;
};

inline constexpr std::array<int, 3> kScales{1, 4, 16};
// The command line's own rows: a database this many times the real one, and as many references.
inline constexpr std::array<int, 1> kLargeScales{100};
inline constexpr int kLargeScale = kLargeScales[0];
inline constexpr int kReferences = 18000;
inline constexpr int kReferencesPastTheEnd = 13000;
inline constexpr int kLongSuratVerses = 2'000'000;
// One record of this many fathas (U+064E) in UTF-8 after its byte order mark, for the loose search.
inline constexpr int kMarksRecordUnits = 60 << 20;
inline constexpr double kMarksRecordBytes = 3 + 2.0 * kMarksRecordUnits + 1;

// What the last box of a request said, so a benchmark can tell a request that failed from one that
// worked; empty when it showed none.
inline QString lastBox(const testsupport::FakeHooks& hooks) {
    return hooks.boxes.isEmpty() ? QString() : hooks.boxes.last().text;
}

// The rows named in more than one place.
namespace row {
inline constexpr char kBaseline[] = "baseline/read_count_hash";
inline constexpr char kRecordScan[] = "scan/records_cp1252";
inline constexpr char kSearchTheWhole[] = "search/whole/the_ci";
inline constexpr char kBoxSetTextThe[] = "screen/box_set_text/the_result";
inline constexpr char kSearchPaintThe[] = "screen/search_paint/the_ci";
inline constexpr char kScaleSearchThe[] = "scale/search_the";
inline constexpr char kScaleSearchPaintThe[] = "scale/search_paint_the";
inline constexpr char kPeakRssThe[] = "memory/peak_rss_the";
// The rows of each right-to-left text, "script/<code>/" followed by one of these.
inline constexpr std::array<const char*, 2> kScriptCodes{"ar", "ur"};
inline constexpr char kScriptScan[] = "scan";
inline constexpr char kScriptSearchCaseSensitive[] = "search_cs";
inline constexpr char kScriptSearchMarksSkipped[] = "search_ci";
// The loose search of the Arabic text for what its plain reading leaves to the slower ones: a
// word in everyday spelling, one typed on a Persian keyboard, one copied with its marks, Latin
// letters; and of the Spanish text for a word typed without its accent.
inline constexpr char kScriptArabicCode[] = "ar";
inline constexpr std::array<const char*, 4> kScriptArabicLoose{"everyday_ci", "keyboard_ci",
                                                               "marked_ci", "latin_ci"};
inline constexpr char kScriptAccentsCode[] = "es";
inline constexpr char kScriptAccentsSkipped[] = "loose_ci";
inline std::string script(const char* code, const char* row) {
    return std::string("script/") + code + "/" + row;
}
inline constexpr char kProcessSearchThe[] = "process/search_the_vs_pipeline";
inline constexpr char kProcessSearchTheLines[] = "process/search_the_lines_vs_pipeline";
inline constexpr char kProcessSearchTheCount[] = "process/search_the_count_vs_pipeline";
inline constexpr char kPeakRssSearchE[] = "cli/peak_rss/search_e_x100";
inline constexpr char kPeakRssCount[] = "cli/peak_rss/count_x100";
inline constexpr char kPeakRssJson[] = "cli/peak_rss/json_x100";
inline constexpr char kPeakRssAsSaved[] = "cli/peak_rss/as_saved_x100";
// `--show 2` of a surat of kLongSuratVerses verses.
inline constexpr char kPeakRssShowSurat[] = "cli/peak_rss/show_surat_2m";
// `--search` for a fatha over the record of kMarksRecordUnits of them, plain and coloured.
inline constexpr char kPeakRssLooseMarks[] = "cli/peak_rss/loose_marks_60mi";
inline constexpr char kPeakRssLooseMarksColour[] = "cli/peak_rss/loose_marks_60mi_color";
inline constexpr char kHeadOne[] = "cli/search_e_head_1_x100";
inline constexpr char kReferences[] = "cli/show_18000_references";
inline constexpr char kReferencesPastTheEnd[] = "cli/show_13000_past_the_end";
// The crafted 10,002-character search text over a record of a million "a".
inline constexpr char kCraftedBinary[] = "finder/crafted_10002_in_1mb/cs";
inline constexpr char kCraftedText[] = "finder/crafted_10002_in_1mb/ci";
inline constexpr char kCraftedLoose[] = "finder/crafted_10002_in_1mb/ci_loose";
// On the Arabic text 100 times over: 18,000 letters with hamzas, against 10 of them.
inline constexpr char kManyHamzas[] = "finder/hamzas_18000_vs_10_ar_x100";
// Every row whose name begins with one of these is a request that scans the database.
inline constexpr std::array<const char*, 2> kScanningRequests{"search/", "reader/"};

inline std::string scaled(const char* base, int scale) {
    return std::string(base) + "/x" + std::to_string(scale);
}
}  // namespace row

using Registered = benchmark::internal::Benchmark*;

// A bare scan of every record of database.
Registered registerScan(const BenchContext& context, const std::string& name,
                        const QString& database);
// A click on Search through the search screen, on database.
Registered registerSearch(const BenchContext& context, const std::string& name,
                          const QString& database, const SearchQuery& query);
// The same click, up to the results painted in the box with their hits highlighted.
Registered registerSearchPaint(const BenchContext& context, const std::string& name,
                               const QString& database, const SearchQuery& query);
// A click on the ayat's View through the reader screen, on database.
Registered registerAyat(const BenchContext& context, const std::string& name,
                        const QString& database, const AyatQuery& query);

// On the real database: the baseline, the bare record scan, the searches, the reader, the save.
void registerRequestBenchmarks(const BenchContext& context);
// On the real database: the search screen from the click to the painted results.
void registerScreenBenchmarks(const BenchContext& context);
// On every scale: the whole-text search, the missing ayat, the painted search, the peak memory.
void registerScaleBenchmarks(const BenchContext& context);
// On the right-to-left texts shipped beside the real database (Arabic, Urdu): the scan and the
// whole-text searches, each against the baseline read of that same file.
void registerScriptBenchmarks(const BenchContext& context);
// The whole program as a process, `mirvane --search the` as lines, as a count and as saved,
// each beside the shell pipeline a user would type instead, the two timed in turn; and the
// command line's peak memory and times on large, the database 100 times over.
void registerProcessBenchmarks(const BenchContext& context, const ScaledDatabases& large);
// The finder alone, on a search text crafted against a search that compares afresh at every place;
// and on arabic, the Arabic text 100 times over (none when it is not shipped), the whole-text
// search for a text crafted against the hamzas it keeps.
void registerFinderBenchmarks(const BenchContext& context, const ScaledDatabases* arabic);

}  // namespace bench
