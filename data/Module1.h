// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The program-wide catalogue and database path, and the surat-code helper.
namespace Module1 {

// Indices 1 to 114; element 0 is never used. Filled once at start-up.
extern std::array<QString, 115> SuratNames;
// The full path of quran.txt, set once at start-up.
extern QString DatabasePath;

// Sets DatabasePath to quran.txt in the application folder, always adding the separator.
void SetDatabasePath(const QString& applicationFolder);
// The presence test: an ordinary file stands at DatabasePath (not a folder, pipe, device or hidden
// file).
[[nodiscard]] bool DatabasePresent();
// What the command line says when it is not: "the database <DatabasePath> is missing".
[[nodiscard]] QString DatabaseMissing();

// Fills SuratNames(1..114) in ascending order from the catalogue.
void FillSuratNames();

// The first three characters of the entry once trimmed of spaces (all of it when shorter).
[[nodiscard]] QString GetSuratCode(QString entry);

}  // namespace Module1
