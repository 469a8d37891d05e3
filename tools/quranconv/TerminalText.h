// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quranconv {

// The bytes of a line for standard error, with nothing in them that a terminal would act on rather
// than show: C0 controls, DEL and bytes that are not UTF-8 written as \xHH; C1 controls, the line
// and paragraph separators and the bidirectional controls as \u{XXXX}.
[[nodiscard]] QByteArray terminalText(QByteArrayView utf8);

}  // namespace quranconv
