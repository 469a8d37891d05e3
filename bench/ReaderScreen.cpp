// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderScreen.h"

#include <QLabel>

namespace bench {

int ReaderScreen::ayatCount() const {
    const QString text = driver().status()->text();
    // The last "Ayats : " counts; its 8 characters are skipped, so "Ayats : 286" gives 286.
    const qsizetype at = text.lastIndexOf(QStringLiteral("Ayats : "));
    return at < 0 ? -1 : text.sliced(at + 8).toInt();
}

}  // namespace bench
