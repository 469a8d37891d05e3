// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <variant>

namespace cli {

// A surat as people write it: its number, or its name or meaning in any of the usual spellings.
class SuratName {
public:
    // The surat text names: its number (1 to 114, leading zeros allowed), or the one entry whose
    // name or meaning reads as text does; otherwise the line that says why not ("no surat is
    // named", or the surats it may be). 0 when text is no number of a surat and holds no letter
    // or digit to read as a name: no surat at all.
    [[nodiscard]] static std::variant<int, QString> resolve(QStringView text);
    // The entries whose readings meet text's, in number order: first those with a reading in
    // common; when there are none and text has three letters or digits or more, those whose name
    // has a reading that starts with one of text's.
    [[nodiscard]] static QList<int> matches(QStringView text);
    // How a name is read: lower case, ASCII letters and digits alone; as it stands and without
    // each leading article it starts with; each then with ee as i, oo as u, doubled letters once
    // and a final h dropped.
    [[nodiscard]] static QStringList readings(QStringView text);
    // The name of surat number (1 to 114): its catalogue entry between "NNN. " and " (".
    [[nodiscard]] static QStringView name(int number);
    // What the name means: the entry's text in parentheses.
    [[nodiscard]] static QStringView meaning(int number);
};

}  // namespace cli
