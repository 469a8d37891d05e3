// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace widgets {

// Arial's look-alikes that Debian ships (fonts-liberation), for where Arial is missing.
QStringList arialLookAlikes();

// The font families of whatever shows the texts or a search text: Arial or a look-alike for the
// Latin and Cyrillic letters, then for each other script of the texts a face that draws all of
// it (the Arabic with its Quranic marks and the letters of Urdu), named rather than left to the
// system's fallback, which may take a face without some of them and draw a word in two faces
// that do not join.
QStringList scriptFamilies();

}  // namespace widgets
