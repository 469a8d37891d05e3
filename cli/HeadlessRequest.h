// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VersePrinter.h"
#include "VerseReference.h"
#include "data/Database.h"
#include "search/Query.h"

#include <QList>
#include <QString>

namespace cli {

// A search or a display asked for on the command line: the same scan and the same steps as the
// screens' requests, printed on standard output in the form asked for as the records are read. No
// window, no message box and no lock: it only reads.
class HeadlessRequest {
public:
    struct Search {
        search::Query query;
        int surat = 0;  // 0: the whole text
    };

    // Exit statuses, as the command line promises them.
    enum Status { kFound = 0, kNothingFound = 1, kFailed = 2 };

    // Each runs one scan over database, which the presence test has found. Failures, a database
    // without a record, and ayats asked for that the database does not hold, are told in one line
    // each on standard error.
    [[nodiscard]] static Status search(const data::Database& database, const Search& request,
                                       VersePrinter& printer);
    // The verses in the order asked. As saved, there must be one reference, a surat or one ayat,
    // as the reader screen shows them.
    [[nodiscard]] static Status show(const data::Database& database,
                                     const QList<VerseReference>& references,
                                     VersePrinter& printer);
    // The catalogue, one surat a line: number, name, meaning and its ayats in the database, with
    // tabs between.
    [[nodiscard]] static Status listSurats(const data::Database& database, StandardOutput& output);
};

}  // namespace cli
