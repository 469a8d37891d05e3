// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Verse.h"

#include <QByteArray>
#include <QList>

namespace quranconv {

// The verses of Tanzil's plain text: UTF-8 lines "sura|aya|text", a line ending LF or CR LF; blank
// lines and lines starting "#" (its notes on the source) are skipped. Throws
// platform::RuntimeError naming the line of the first that is not so.
[[nodiscard]] QList<Verse> readTanzilVerses(const QByteArray& text);

}  // namespace quranconv
