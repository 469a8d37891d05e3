// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace app {

// A search or a display asked for on the command line: the same scan and the same steps as the
// screens' requests, and on standard output the bytes that saving the screen's result would
// write. No window, no message box and no lock: it only reads.
class HeadlessRequest {
public:
    struct Search {
        QString text;
        bool caseSensitive = false;
        int surat = 0;  // 0: the whole text
    };
    struct Show {
        int surat = 0;
        std::optional<QString> ayat;  // none: the whole surat
    };

    // Exit statuses, as the command line promises them.
    enum Status { kFound = 0, kNothingFound = 1, kFailed = 2 };

    // Runs with the database beside the program. Failures are told in one line on standard error.
    [[nodiscard]] static Status search(const Search& request);
    [[nodiscard]] static Status show(const Show& request);
};

}  // namespace app
