// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module1.h"

#include "SuratCatalogue.h"
#include "text/Text.h"

#include <QDir>

namespace Module1 {

// Keeps the surat names under their own numbers, so the catalogue's element 0 lands at index 1 and
// its element 113 at 114. Until FillSuratNames() has run, the names are empty strings.
std::array<QString, 115> SuratNames;

QString DatabasePath(const QString& programFolder) {
    return programFolder + QDir::separator() + u"quran.txt";
}

void FillSuratNames() {
    for (std::size_t i = 1; i <= data::kSuratEntries.size(); ++i) {
        SuratNames[i] = data::kSuratEntries[i - 1].toString();
    }
}

QString GetSuratCode(QString entry) {
    return text::left(text::trim(entry), 3).toString();
}

}  // namespace Module1
