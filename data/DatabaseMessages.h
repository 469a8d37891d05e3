// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What both programs say about their database when they cannot read it: the line on standard
// error (without its "mirvane: " and line end) or the window's box. A database named on the
// command line is given as typed, in double quotes; the default one as it stands.
namespace data::DatabaseMessages {

// "the database PATH is missing", or with "PATH" quoted when named.
[[nodiscard]] QString missing(const QString& path, bool named);
// The window's box for a named database that is missing: the sentence, a line break, "PATH".
[[nodiscard]] QString missingBox(const QString& path);
// "the database PATH is not a regular file": a folder, a pipe or a device.
[[nodiscard]] QString notRegularFile(const QString& path, bool named);
// "the database PATH cannot be reached (REASON)": a folder on the way to it may not be searched.
[[nodiscard]] QString notReachable(const QString& path, bool named, const QString& reason);
// "the database PATH cannot be read (REASON)": opening or reading it failed.
[[nodiscard]] QString cannotBeRead(const QString& path, bool named, const QString& reason);
// "the database PATH holds no verse": not one "#"-ended record in it.
[[nodiscard]] QString holdsNoVerse(const QString& path, bool named);

}  // namespace data::DatabaseMessages
