// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace cli {

// How a surat's name written in Latin letters is read, so that the ways people transliterate one
// Arabic sound meet: "Kauthar", "Kawthar" and "Kausar" are one reading.
class NameReading {
public:
    // True when every letter of text is a Latin one: a name to read here rather than to compare
    // as the searches do.
    [[nodiscard]] static bool latin(QStringView text);
    // The Latin letters and digits of text in lower case, their accents dropped (and ı as i).
    [[nodiscard]] static QString letters(QStringView text);
    // The letters of text as they stand (first) and without each leading article they start
    // with.
    [[nodiscard]] static QStringList plainForms(QStringView text);
    // How the whole of text is read: each of its plain forms spelled plainly, with ou and oo as
    // u, ee as i, aw as au, th as s, dh and d as z, q as k, y after the first letter as i (so ay
    // is ai), a doubled letter once, and then, while three letters or more stay, a final h and a
    // final a dropped. None when text is an article alone.
    [[nodiscard]] static QStringList readings(QStringView text);
    // The same with the last letters kept: how a name typed in part is read, as the start of a
    // whole one.
    [[nodiscard]] static QStringList startReadings(QStringView text);
    // reading without its vowels, so that a name typed with one left out ("baqra") meets.
    [[nodiscard]] static QString skeleton(QStringView reading);
};

}  // namespace cli
