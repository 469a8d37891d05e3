#pragma once

#include <QByteArray>
#include <QImage>

#include "Palette.h"

namespace draw {

// The picture of one entry of an .ico or .cur file, as Windows stores it there: a bottom-up DIB
// whose header counts the colour bitmap and the transparency mask together in its height.
class IconImageData {
public:
    // With an empty palette the colours are stored as 32-bit BGRA; with up to 16 entries as 4-bit
    // and otherwise as 8-bit indices into it. Pixels under half opacity are masked out.
    static QByteArray encode(const QImage& image, const Palette& palette);

    // Bits per pixel that encode() uses for a palette of that many entries.
    static int bitCount(int paletteSize);
};

}  // namespace draw
