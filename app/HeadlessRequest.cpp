// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessRequest.h"

#include "data/Module1.h"
#include "data/RecordScan.h"
#include "platform/ExecutableFolder.h"
#include "platform/Hooks.h"
#include "platform/RuntimeError.h"
#include "platform/Text.h"
#include "platform/TextFileWriter.h"
#include "reader/AyatLookup.h"
#include "reader/SuratReader.h"
#include "search/WordSearch.h"

#include <QFile>

#include <cstdio>
#include <exception>
#include <functional>

namespace app {

namespace {

// Standard output is kept for the result alone, so failures go to standard error.
void tellFailure(const QString& line) {
    std::fputs(qPrintable(u"mirvane: " + line + u'\n'), stderr);
}

// Finds the database and the catalogue as start-up does, runs the scan, and prints the result the
// scan leaves as one saved print line; an empty result is nothing found.
HeadlessRequest::Status run(const std::function<std::optional<QString>()>& scan) {
    const QString folder = platform::hooks().applicationFolder();
    if (folder.isEmpty()) {
        tellFailure(platform::executableFolderUnknown());
        return HeadlessRequest::kFailed;
    }
    // Both scans read Module1::DatabasePath, so it is set before they run.
    Module1::SetDatabasePath(folder);
    if (!Module1::DatabasePresent()) {
        tellFailure(Module1::DatabaseMissing());
        return HeadlessRequest::kFailed;
    }
    // The requests look up SuratNames by number inside the scan they pass in; done outside it, the
    // lookup would come before this fill.
    Module1::FillSuratNames();
    std::optional<QString> result;
    try {
        result = scan();
    } catch (const std::exception& error) {
        // A scan that breaks off ends as kFailed, not kNothingFound, so a caller can tell an
        // unreadable database from a search without a match.
        tellFailure(u"the database " + Module1::DatabasePath + u" cannot be read (" +
                    QString::fromUtf8(error.what()) + u')');
        return HeadlessRequest::kFailed;
    }
    if (!result) {
        return HeadlessRequest::kNothingFound;
    }
    const QByteArray bytes = platform::printLine(*result);
    // fwrite may only have filled the buffer; the flush brings out a failure such as a full disk
    // while it can still change the status.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) !=
            std::size_t(bytes.size()) ||
        std::fflush(stdout) != 0) {
        tellFailure(QStringLiteral("the result could not be written to standard output"));
        return HeadlessRequest::kFailed;
    }
    return HeadlessRequest::kFound;
}

}  // namespace

HeadlessRequest::Status HeadlessRequest::search(const Search& request) {
    // Tested before run, so a blank text is refused without the database being looked for.
    if (platform::text::trim(request.text).isEmpty()) {
        tellFailure(QStringLiteral("the text to search is empty"));
        return kFailed;
    }
    // Capturing by reference holds because run calls the scan before it returns.
    return run([&]() -> std::optional<QString> {
        // Surat 0 searches the whole text; 5 limits the search to the entry SuratNames[5], the
        // table being indexed by surat number.
        search::WordSearch search(
            request.text,
            request.caseSensitive ? platform::text::Compare::Binary : platform::text::Compare::Text,
            request.surat == 0 ? std::nullopt
                               : std::optional(Module1::SuratNames[std::size_t(request.surat)]));
        data::ScanRecords(Module1::DatabasePath,
                          [&](const QString& record) { return search.step(record); });
        return search.matchCount() == 0 ? std::nullopt : std::optional(search.resultText());
    });
}

HeadlessRequest::Status HeadlessRequest::show(const Show& request) {
    // With no ayat the test is skipped. "" (from "--show 2:") and "1234" are refused. The surat is
    // not tested here and must already be 1 to 114, as runHeadless ensures.
    if (request.ayat && (platform::text::trim(*request.ayat).isEmpty() ||
                         request.ayat->size() > 3 || !platform::text::isNumeric(*request.ayat))) {
        tellFailure(u"the ayat number \"" + *request.ayat +
                    u"\" is not a number of at most 3 characters");
        return kFailed;
    }
    return run([&]() -> std::optional<QString> {
        const QString& entry = Module1::SuratNames[std::size_t(request.surat)];
        if (request.ayat) {
            reader::AyatLookup lookup(reader::AyatLookup::verseKey(entry, *request.ayat));
            data::ScanRecords(Module1::DatabasePath, lookup);
            return lookup.found() ? std::optional(lookup.record()) : std::nullopt;
        }
        reader::SuratReader reader(Module1::GetSuratCode(entry));
        data::ScanRecords(Module1::DatabasePath, reader);
        // A scan that collected no ayat gives an empty optional, which run turns into
        // kNothingFound.
        return reader.ayatCount() == 0 ? std::nullopt : std::optional(reader.displayText());
    });
}

}  // namespace app
