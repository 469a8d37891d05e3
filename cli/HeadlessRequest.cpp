// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessRequest.h"

#include "Console.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "platform/Text.h"
#include "reader/AyatLookup.h"
#include "reader/SuratReader.h"
#include "search/WordSearch.h"

#include <exception>
#include <functional>

namespace cli {

namespace {

// Fills the catalogue as start-up does, runs the scans, and prints what they gave the printer;
// nothing given is nothing found.
HeadlessRequest::Status run(const data::Database& database, VersePrinter& printer,
                            const std::function<void()>& scans) {
    Module1::FillSuratNames();
    try {
        scans();
    } catch (const std::exception& error) {
        console::tell(u"the database " + database.path() + u" cannot be read (" +
                      QString::fromUtf8(error.what()) + u')');
        return HeadlessRequest::kFailed;
    }
    const bool found = printer.verses() > 0;
    if (!found && printer.format() != VersePrinter::Format::Count) {
        return HeadlessRequest::kNothingFound;
    }
    if (!console::write(printer.bytes())) {
        return HeadlessRequest::kFailed;
    }
    return found ? HeadlessRequest::kFound : HeadlessRequest::kNothingFound;
}

// The step, with every record it takes for its result handed to take as well: a step's count
// grows by one for each record it keeps.
template <typename StepFn, typename CountFn>
auto keeping(StepFn& step, CountFn count, const std::function<void(const QString&)>& take) {
    return [&step, count, take](const QString& record) {
        const auto before = count();
        const data::Step next = step(record);
        if (count() != before) {
            take(record);
        }
        return next;
    };
}

const QString& entryOf(int surat) {
    return Module1::SuratNames[std::size_t(surat)];
}

reader::AyatLookup lookupOf(int surat, int ayat) {
    return reader::AyatLookup(reader::AyatLookup::verseKey(entryOf(surat), QString::number(ayat)));
}

// The records of one surat's block, in file order.
QList<QString> suratRecords(const data::Database& database, int surat) {
    reader::SuratReader reader(Module1::GetSuratCode(entryOf(surat)));
    QList<QString> records;
    auto step = keeping(
        reader, [&] { return reader.ayatCount(); },
        [&](const QString& record) { records.append(record); });
    data::ScanRecords(database, step);
    return records;
}

void tellMissing(int surat, qsizetype ayats, int first, int last) {
    const QString held = u"surat " + QString::number(surat) + u" has " + QString::number(ayats) +
                         (ayats == 1 ? u" ayat; " : u" ayats; ");
    console::tell(held + (first == last ? QString(u"there is no ayat " + QString::number(first))
                                        : QString(u"there are no ayats " + QString::number(first) +
                                                  u" to " + QString::number(last))));
}

void showSurat(const data::Database& database, int surat, VersePrinter& printer) {
    if (printer.format() == VersePrinter::Format::AsSaved) {
        reader::SuratReader reader(Module1::GetSuratCode(entryOf(surat)));
        data::ScanRecords(database, reader);
        if (reader.ayatCount() > 0) {
            printer.addSaved(reader.displayText());
        } else {
            console::tell(u"the database holds no ayat of surat " + QString::number(surat));
        }
        return;
    }
    const QList<QString> records = suratRecords(database, surat);
    if (records.isEmpty()) {
        console::tell(u"the database holds no ayat of surat " + QString::number(surat));
    }
    for (const QString& record : records) {
        printer.add(record);
    }
}

// One ayat is looked up in the whole file, as the reader screen looks it up; a run of them among
// the records of their surat, read once.
void showAyats(const data::Database& database, const VerseReference& reference,
               VersePrinter& printer) {
    const int surat = reference.surat;
    if (reference.firstAyat == reference.lastAyat) {
        reader::AyatLookup lookup = lookupOf(surat, reference.firstAyat);
        data::ScanRecords(database, lookup);
        if (!lookup.found()) {
            tellMissing(surat, suratRecords(database, surat).size(), reference.firstAyat,
                        reference.firstAyat);
        } else if (printer.format() == VersePrinter::Format::AsSaved) {
            printer.addSaved(lookup.record());
        } else {
            printer.add(lookup.record());
        }
        return;
    }
    const QList<QString> records = suratRecords(database, surat);
    int missingFrom = 0;
    for (int ayat = reference.firstAyat; ayat <= reference.lastAyat; ++ayat) {
        reader::AyatLookup lookup = lookupOf(surat, ayat);
        for (const QString& record : records) {
            if (lookup(record) == data::Step::Stop) {
                break;
            }
        }
        if (!lookup.found()) {
            missingFrom = missingFrom == 0 ? ayat : missingFrom;
            continue;
        }
        if (missingFrom != 0) {
            tellMissing(surat, records.size(), missingFrom, ayat - 1);
            missingFrom = 0;
        }
        printer.add(lookup.record());
    }
    if (missingFrom != 0) {
        tellMissing(surat, records.size(), missingFrom, reference.lastAyat);
    }
}

}  // namespace

HeadlessRequest::Status HeadlessRequest::search(const data::Database& database,
                                                const Search& request, VersePrinter& printer) {
    return run(database, printer, [&] {
        search::WordSearch search(
            request.query, request.surat == 0
                               ? std::nullopt
                               : std::optional(Module1::SuratNames[std::size_t(request.surat)]));
        const auto step = [&](const QString& record) { return search.step(record); };
        if (printer.format() == VersePrinter::Format::AsSaved) {
            data::ScanRecords(database, step);
            if (search.matchCount() > 0) {
                printer.addSaved(search.resultText());
            }
            return;
        }
        printer.mark(request.query);
        auto kept = keeping(
            step, [&] { return search.matchCount(); },
            [&](const QString& record) { printer.add(record); });
        data::ScanRecords(database, kept);
    });
}

HeadlessRequest::Status HeadlessRequest::show(const data::Database& database,
                                              const QList<VerseReference>& references,
                                              VersePrinter& printer) {
    return run(database, printer, [&] {
        for (const VerseReference& reference : references) {
            if (reference.wholeSurat()) {
                showSurat(database, reference.surat, printer);
            } else {
                showAyats(database, reference, printer);
            }
        }
    });
}

}  // namespace cli
