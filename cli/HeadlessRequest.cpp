// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessRequest.h"

#include "Console.h"
#include "ReferenceScan.h"
#include "SuratName.h"
#include "data/DatabaseMessages.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "data/SuratBlocks.h"
#include "data/SuratCatalogue.h"
#include "search/WordSearch.h"

#include <exception>
#include <functional>
#include <new>

namespace cli {

namespace {

// Runs the step over the database's records; answers how many were read.
using Scan = std::function<qsizetype(const std::function<data::Step(const QString&)>&)>;

// Fills the catalogue as start-up does and runs the request, which scans the database once through
// the scan it is given; then tells why it failed, if it did. A database that yields no record at
// all is an error, not a request that found nothing.
bool run(const data::Database& database, const std::function<void(const Scan&)>& request) {
    Module1::FillSuratNames();
    qsizetype records = 0;
    const Scan scan = [&](const std::function<data::Step(const QString&)>& step) {
        data::ScanRecords(database, [&](const QString& record) {
            ++records;
            return step(record);
        });
        return records;
    };
    try {
        request(scan);
    } catch (const std::bad_alloc&) {
        console::tell(QStringLiteral("out of memory"));
        return false;
    } catch (const std::exception& error) {
        console::tell(data::DatabaseMessages::cannotBeRead(database.path(), database.named(),
                                                           QString::fromUtf8(error.what())));
        return false;
    }
    if (records == 0) {
        console::tell(data::DatabaseMessages::holdsNoVerse(database.path(), database.named()));
        return false;
    }
    return true;
}

// A failed write outweighs any verse found. One printed verse is enough for kFound, even when
// other ayats asked for were told as missing.
HeadlessRequest::Status finish(VersePrinter& printer) {
    if (!printer.finish()) {
        return HeadlessRequest::kFailed;
    }
    return printer.verses() > 0 ? HeadlessRequest::kFound : HeadlessRequest::kNothingFound;
}

}  // namespace

HeadlessRequest::Status HeadlessRequest::search(const data::Database& database,
                                                const Search& request, VersePrinter& printer) {
    // The search is built inside the callback because the surat's name exists only once run has
    // filled the names. SuratNames is indexed by surat number directly, and 0 becomes no
    // restriction.
    const bool done = run(database, [&](const Scan& scan) {
        // Each verse found is printed at once; the search itself keeps only its count.
        search::WordSearch search(
            request.query,
            request.surat == 0 ? std::nullopt
                               : std::optional(Module1::SuratNames[std::size_t(request.surat)]),
            search::WordSearch::Result::Counted);
        printer.mark(request.query);
        scan([&](const QString& record) {
            // The step's answer says only whether to go on, so a hit is recognised by the count
            // moving, for example from 4 to 5 across this one record.
            const qint32 before = search.matchCount();
            const data::Step next = search.step(record);
            if (search.matchCount() != before) {
                printer.add(record);
            }
            // A failed output ends the scan early; otherwise the search's own wish to stop or go
            // on is passed through.
            return printer.failed() ? data::Step::Stop : next;
        });
    });
    return done ? finish(printer) : kFailed;
}

HeadlessRequest::Status HeadlessRequest::show(const data::Database& database,
                                              const QList<VerseReference>& references,
                                              VersePrinter& printer) {
    const bool done = run(database, [&](const Scan& scan) {
        ReferenceScan step(references, printer);
        // A database without a verse is told once, as such, not as a surat without ayats.
        if (scan(std::ref(step)) > 0) {
            step.end();
        }
    });
    return done ? finish(printer) : kFailed;
}

HeadlessRequest::Status HeadlessRequest::listSurats(const data::Database& database,
                                                    StandardOutput& output) {
    // Counted as the reader screen counts them: the records of each surat's first block.
    data::SuratBlocks blocks;
    const bool done = run(database, [&](const Scan& scan) {
        scan([&](const QString& record) {
            blocks.take(record);
            return data::Step::GoOn;
        });
    });
    if (!done) {
        return kFailed;
    }
    for (int number = 1; number <= int(data::kSuratEntries.size()); ++number) {
        output.write((QString::number(number) + u'\t' + SuratName::name(number) + u'\t' +
                      SuratName::meaning(number) + u'\t' + QString::number(blocks.records(number)) +
                      u'\n')
                         .toUtf8());
    }
    return output.flush() ? kFound : kFailed;
}

}  // namespace cli
