// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <span>

namespace cli {

// A surat's name as quran-json gives it, and which of its fields gives it.
struct QuranJsonName {
    enum class Field {
        Transliteration,  // the name in Latin letters: "Al-Fatihah"
        Arabic,           // the name in Arabic: "الفاتحة"
        Translation,      // the name in the language of one of its texts: Turkish "Bakara"
    };
    int surat;
    Field field;
    QStringView name;
};

// quran-json's names of every surat, each once, by surat: made at build time from the package's
// lists of chapters by tools/suratnames; none when the build has no quran-json.
[[nodiscard]] std::span<const QuranJsonName> quranJsonNames();

}  // namespace cli
