// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include "Palette.h"

namespace draw {

// The picture of one entry of an .ico or .cur file, as Windows stores it there: a bottom-up DIB
// whose header counts the colour bitmap and the transparency mask together in its height.
class IconImageData {
public:
    // The colours are stored as 4-bit indices into a palette of up to 16 entries, otherwise as
    // 8-bit ones. Pixels under half opacity are masked out. Qt writes the 32-bit kind itself.
    static QByteArray encode(const QImage& image, const Palette& palette);

    // Bits per pixel that encode() uses for a palette of that many entries.
    static int bitCount(int paletteSize);
};

}  // namespace draw
