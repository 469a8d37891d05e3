// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <variant>

namespace cli {

// A surat as people write it: its number, or one of its names or its meaning, in any of the usual
// spellings or in the letters of its own language.
class SuratName {
public:
    // The surat text names: its number (1 to 114, leading zeros allowed, in ASCII or Arabic-Indic
    // digits), or the one surat whose names or meaning read as text does; otherwise the line that
    // says why not ("no surat is named", or the surats it may be). A leading "Surah" (or "Sura",
    // "Surat", "Soorah", سورة) is no part of the name. 0 when text is no number of a surat and
    // holds no letter or digit to read as a name: no surat at all.
    [[nodiscard]] static std::variant<int, QString> resolve(QStringView text);
    // The surats that text may name, in number order. A name in Latin letters is read as
    // NameReading reads it: first the surats with a name, second name, quran-json name or meaning
    // of the same reading; when there are none and text has three letters or digits or more, those
    // with a name that starts with it; when there are none still, those with a name of its
    // consonants. Any other name is compared as a search of any case compares, and must read as
    // the whole of an Arabic name (with or without its ال) or of a name in a text's language.
    [[nodiscard]] static QList<int> matches(QStringView text);
    // The name of surat number (1 to 114): its catalogue entry between "NNN. " and " (".
    [[nodiscard]] static QStringView name(int number);
    // What the name means: the entry's text in parentheses.
    [[nodiscard]] static QStringView meaning(int number);
};

}  // namespace cli
