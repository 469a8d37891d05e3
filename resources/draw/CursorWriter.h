// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include "Palette.h"

namespace draw {

// Writes a Windows cursor file with one picture: an icon file whose directory entry carries the
// hot spot where an icon has its planes and bit count.
class CursorWriter {
public:
    static bool write(const QString& path, const QImage& image, const Palette& palette,
                      QPoint hotSpot);
};

}  // namespace draw
