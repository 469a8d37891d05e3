// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"

#include <QString>

#include <optional>
#include <variant>

namespace data {

// Which database a run reads, from the values of its command line's --database FILE and
// --translation CODE (none: the option was not given) and the program's own folder: the file
// named, the text of that code in the index beside the program, or else quran.txt beside it.
// Both programs choose through here, once, when they start.
class DatabaseChoice {
public:
    // The database, or the line (without "mirvane: ") that says why none can be chosen.
    [[nodiscard]] static std::variant<Database, QString> choose(
        const std::optional<QString>& databaseFile, const std::optional<QString>& translationCode,
        const QString& programFolder);
};

}  // namespace data
