// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Verse.h"

#include <QByteArrayView>
#include <QString>

namespace quranconv {

// The verses of a JSON array of chapters, each holding its verses, as quran-json lays them out:
//   [ { "id": 1, "verses": [ { "id": 1, "translation": "..." }, ... ] }, ... ]
// each handed to sink as it is read. field names the verses' member that holds the text; when
// empty, the first verse's "translation", "transliteration" or "text", the first it holds. Other
// members are ignored. Throws platform::RuntimeError naming the place (in JSON that does not parse,
// its line and column in characters) of the first thing that is not so, a chapter given twice and a
// text holding a control character (isRefusedControl) among them.
void readJsonVerses(QByteArrayView json, const QString& field, const VerseSink& sink);

}  // namespace quranconv
