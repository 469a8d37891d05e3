// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Verse.h"

#include <QByteArrayView>

namespace quranconv {

// The verses of Tanzil's plain text: UTF-8 lines "sura|aya|text", a line ending LF or CR LF; blank
// lines and lines starting "#" (its notes on the source) are skipped. Each is handed to sink as it
// is read. Throws platform::RuntimeError naming the line of the first that is not so, and the
// column too of a control character (isRefusedControl) in a text.
void readTanzilVerses(QByteArrayView text, const VerseSink& sink);

}  // namespace quranconv
