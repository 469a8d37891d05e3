// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The program-wide catalogue, the database's place and the surat-code helper.
namespace Module1 {

// Indices 1 to 114; element 0 is never used. Filled once at start-up.
extern std::array<QString, 115> SuratNames;

// The full path of quran.txt in the program's folder, always adding the separator: where both
// programs find their database (data::Database::besideProgram).
[[nodiscard]] QString DatabasePath(const QString& programFolder);

// Fills SuratNames(1..114) in ascending order from the catalogue.
void FillSuratNames();

// The first three characters of the entry once trimmed of spaces (all of it when shorter).
[[nodiscard]] QString GetSuratCode(QString entry);

}  // namespace Module1
