// SPDX-License-Identifier: GPL-3.0-or-later
#include "Targets.h"

#include "Benchmarks.h"
#include "RecordingReporter.h"

#include <cstdio>
#include <string>

namespace bench {

namespace {

// Compares the figures of a finished run with fixed limits and prints one line for each target,
// then a verdict. printTargets() looks rows up by name in the reporter's table and passes each to
// the Checker method for its kind: a ratio, a time, a growth between scales or a memory peak.
// These all end in line() or, for an absent row, present(), and both feed the one flag behind the
// verdict. The limits below are plain ratios, seconds or bytes, and are scaled to ms or MB only
// for printing.
constexpr double kMaxScanRatio = 3;
constexpr double kMaxSearchTheRatio = 4;
constexpr double kMaxRecordScanRatio = 2;
constexpr double kMaxSearchPaintSeconds = 0.150;
constexpr double kMaxProcessRatio = 3;
// Lines and a count, which print as they read, against grep.
constexpr double kMaxStreamedProcessRatio = 1.5;
constexpr double kMaxCommandLineRss = 40e6;
// The loose search of a record of marks: four times the record, and the process's own few MB.
constexpr double kMaxLooseMarksRss = 4 * kMarksRecordBytes + 16e6;
constexpr double kMaxHeadOneSeconds = 0.050;
constexpr double kMaxReferencesSeconds = 1;
constexpr double kMaxCraftedSeconds = 0.050;
// The crafted text of many letters with hamzas against a few of them, on the same database.
constexpr double kMaxManyHamzasRatio = 3;
constexpr double kMegabyte = 1e6;
// On the right-to-left texts, against the read of the same file.
constexpr double kMaxScriptScanRatio = 2;
constexpr double kMaxScriptCaseSensitiveRatio = 3;
constexpr double kMaxScriptMarksSkippedRatio = 4;
constexpr double kMaxArabicLooseRatio = 4;
constexpr double kMaxAccentsSkippedRatio = 3;

// Keeps a reference to the table, which must outlive it. The flag starts true and can only fall,
// so allHeld() means something only after the last check.
class Checker {
public:
    explicit Checker(const RecordingReporter& table) : table_(table) {}

    [[nodiscard]] bool allHeld() const { return allHeld_; }

    // The row's ratio counter (x_baseline: against the baseline) at most limit.
    void ratio(const std::string& name, double limit, const char* counter = "x_baseline",
               const char* against = "the baseline") {
        if (const RecordingReporter::Row* row = present(name)) {
            const double ratio = row->counters.at(counter);
            // The unrounded ratio is compared, and the limit itself passes. A ratio of 3.004
            // against 3 therefore prints as 3.00x and still misses.
            line(ratio <= limit, name, "%.2fx %s (at most %.1fx)", ratio, against, limit);
        }
    }

    void time(const std::string& name, double limitSeconds) {
        if (const RecordingReporter::Row* row = present(name)) {
            // Unlike a ratio, a time equal to its limit misses.
            line(row->seconds < limitSeconds, name, "%.1f ms (under %.0f ms)", row->seconds * 1e3,
                 limitSeconds * 1e3);
        }
    }

    // On the ratios, not the times: the larger scales run later in the run, when the machine may
    // be faster or slower, and the baseline timed alongside each row takes that out.
    void growth(const char* base) {
        // Relies on kScales running from the smallest to the largest.
        const int smallest = kScales.front();
        const int largest = kScales.back();
        // Both rows are looked up before either is tested, so that two absent rows are both
        // reported.
        const RecordingReporter::Row* from = present(row::scaled(base, smallest));
        const RecordingReporter::Row* to = present(row::scaled(base, largest));
        if (from != nullptr && to != nullptr) {
            // With scales 2 and 8 and ratios of 3.0 and 9.0, the cost grows 3 times for 4 times
            // the records, and the target holds. A ratio of 12.0 would still hold, and 12.3 would
            // miss.
            const double growth = to->counters.at("x_baseline") / from->counters.at("x_baseline");
            const double size = static_cast<double>(largest) / smallest;
            line(growth <= size, std::string(base) + " growth",
                 "%.1fx the cost for %.0fx the records (at most linear; the times alone: %.1fx)",
                 growth, size, to->seconds / from->seconds);
        }
    }

    void peak(const std::string& name, double limit) {
        if (const RecordingReporter::Row* row = present(name)) {
            const double peak = row->counters.at("peak_rss");
            line(peak < limit, name, "%.1f MB (under %.0f MB)", peak / kMegabyte,
                 limit / kMegabyte);
        }
    }

    void memory(const std::string& name) {
        if (const RecordingReporter::Row* row = present(name)) {
            const double peak = row->counters.at("peak_rss");
            // The limit comes from the row itself, as it depends on the size of the database that
            // was measured. The 6 and the 60 in the message are typed by hand and must follow the
            // formula in registerPeakRss().
            const double limit = row->counters.at("rss_limit");
            line(peak < limit, name, "%.1f MB (below 6 x %.1f MB + 60 MB = %.1f MB)",
                 peak / kMegabyte, row->counters.at("db_bytes") / kMegabyte, limit / kMegabyte);
        }
    }

private:
    // Returns null for an absent row after counting it as a miss, so a benchmark that failed or
    // was filtered out cannot pass unnoticed. Callers need only skip their comparison.
    const RecordingReporter::Row* present(const std::string& name) {
        const RecordingReporter::Row* row = table_.row(name);
        if (row == nullptr) {
            allHeld_ = false;
            std::printf("  %-7s %-38s not run, or failed\n", "MISSING", name.c_str());
        }
        return row;
    }

    // The format reaches printf as a variable, so its match with the arguments has to be kept by
    // hand: doubles for %f and C strings for %s, never a std::string.
    template <typename... Args>
    void line(bool held, const std::string& name, const char* format, Args... args) {
        allHeld_ = allHeld_ && held;
        std::printf("  %-7s %-38s ", held ? "holds" : "MISSES", name.c_str());
        std::printf(format, args...);
        std::printf("\n");
    }

    const RecordingReporter& table_;
    bool allHeld_ = true;
};

bool isScanningRequest(const std::string& name) {
    for (const char* prefix : row::kScanningRequests) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void printTargets(const RecordingReporter& table) {
    std::printf(
        "\nTargets, on the figures of this run (each ratio against the baseline timed "
        "alongside the row):\n");
    Checker check(table);
    check.ratio(row::kRecordScan, kMaxRecordScanRatio);
    check.ratio(row::kSearchTheWhole, kMaxSearchTheRatio);
    for (const auto& [name, figures] : table.rows()) {
        // The whole "the" search has its own limit of 4 just above; here it would be held to 3 as
        // well. Going through the table rather than a list means a new row with a scanning prefix
        // is checked without a change here.
        if (isScanningRequest(name) && name != row::kSearchTheWhole) {
            check.ratio(name, kMaxScanRatio);
        }
    }
    for (const char* code : row::kScriptCodes) {
        check.ratio(row::script(code, row::kScriptScan), kMaxScriptScanRatio);
        check.ratio(row::script(code, row::kScriptSearchCaseSensitive),
                    kMaxScriptCaseSensitiveRatio);
        check.ratio(row::script(code, row::kScriptSearchMarksSkipped), kMaxScriptMarksSkippedRatio);
    }
    for (const char* loose : row::kScriptArabicLoose) {
        check.ratio(row::script(row::kScriptArabicCode, loose), kMaxArabicLooseRatio);
    }
    check.ratio(row::script(row::kScriptAccentsCode, row::kScriptAccentsSkipped),
                kMaxAccentsSkippedRatio);
    check.time(row::kSearchPaintThe, kMaxSearchPaintSeconds);
    for (const char* name : {row::kCraftedBinary, row::kCraftedText, row::kCraftedLoose}) {
        check.time(name, kMaxCraftedSeconds);
    }
    // This ratio is taken against another crafted text, not the baseline, so both the counter and
    // the wording are given.
    check.ratio(row::kManyHamzas, kMaxManyHamzasRatio, "x_few", "the 10-letter text");
    check.growth(row::kScaleSearchThe);
    check.growth(row::kScaleSearchPaintThe);
    // Only the largest scale is held to its memory limit.
    check.memory(row::scaled(row::kPeakRssThe, kScales.back()));
    // These two print as they read and get half the allowance of the full search below, 1.5
    // against 3 times the pipeline.
    for (const char* name : {row::kProcessSearchTheLines, row::kProcessSearchTheCount}) {
        check.ratio(name, kMaxStreamedProcessRatio, "x_pipeline", "the shell pipeline");
    }
    check.ratio(row::kProcessSearchThe, kMaxProcessRatio, "x_pipeline", "the shell pipeline");
    for (const char* name : {row::kPeakRssSearchE, row::kPeakRssCount, row::kPeakRssJson,
                             row::kPeakRssAsSaved, row::kPeakRssShowSurat}) {
        check.peak(name, kMaxCommandLineRss);
    }
    for (const char* name : {row::kPeakRssLooseMarks, row::kPeakRssLooseMarksColour}) {
        check.peak(name, kMaxLooseMarksRss);
    }
    check.time(row::kHeadOne, kMaxHeadOneSeconds);
    check.time(row::kReferences, kMaxReferencesSeconds);
    check.time(row::kReferencesPastTheEnd, kMaxReferencesSeconds);
    // The verdict is only printed; the caller gets no result back.
    std::printf(check.allHeld() ? "All targets hold.\n" : "Some targets miss.\n");
}

}  // namespace bench
