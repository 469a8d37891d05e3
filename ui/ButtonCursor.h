// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCursor>

namespace ui {

// The pointing-hand cursor of every label button, read once from the program's cursor file with
// the hot spot that file records.
const QCursor& buttonCursor();

// The hot spot stored in a Windows cursor file's first directory entry; (0, 0) when the bytes are
// not a cursor file.
QPoint cursorHotSpot(const QByteArray& curFile);

}  // namespace ui
