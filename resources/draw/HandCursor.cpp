// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandCursor.h"

#include <array>
#include <string_view>

namespace draw {

namespace {

// K black, G grey, S silver, W white, N navy, B blue; anything else is transparent.
constexpr std::array<std::string_view, 32> pixels{
    "................................",  //
    "...........KKK..................",  //
    "..........KWWWK.................",  //
    ".........KWWWWSK................",  //
    ".........KWWWWSK................",  //
    ".........KWWWWSK................",  //
    ".........KWWWWSK................",  //
    ".........KWWWWSK................",  //
    ".........KWWWWSKKKK.............",  //
    ".........KWWWWSKWWSKKKK.........",  //
    ".........KWWWWSGWWSGWWSKKK......",  //
    ".........KWWWWSGWWSGWWSGWSK.....",  //
    "...KKK...KWWWWSGWWSGWWSGWSK.....",  //
    "..KWWSK..KWWWWWGWWWGWWWGWWSK....",  //
    "..KWWWSK.KWWWWWWWWWWWWWWWWSK....",  //
    "...KWWWSKKWWWWWWWWWWWWWWWWSK....",  //
    "....KWWWSKWWWWWWWWWWWWWWWWSK....",  //
    ".....KWWWWWWWWWWWWWWWWWWWWSK....",  //
    "......KWWWWWWWWWWWWWWWWWWWSK....",  //
    ".......KWWWWWWWWWWWWWWWWWSK.....",  //
    "........KWWWWWWWWWWWWWWWWSK.....",  //
    ".........KWWWWWWWWWWWWWWSK......",  //
    "..........KWWWWWWWWWWWWSK.......",  //
    "..........KSSSSSSSSSSSSGK.......",  //
    ".........KNNNNNNNNNNNNNNNK......",  //
    ".........KBBBBBBBBBBBBBBBK......",  //
    ".........KNNNNNNNNNNNNNNNK......",  //
    ".........KNNNNNNNNNNNNNNNK......",  //
    ".........KKKKKKKKKKKKKKKKK......",  //
    "................................",  //
    "................................",  //
    "................................",  //
};

// The switch covers the six letters of the grid. qRgb gives those alpha 255, while the default
// returns alpha 0, which is what marks a pixel as see-through once the picture is encoded.
QRgb colourOf(char c) {
    switch (c) {
        case 'K':
            return qRgb(0x00, 0x00, 0x00);
        case 'G':
            return qRgb(0x80, 0x80, 0x80);
        case 'S':
            return qRgb(0xc0, 0xc0, 0xc0);
        case 'W':
            return qRgb(0xff, 0xff, 0xff);
        case 'N':
            return qRgb(0x00, 0x00, 0x80);
        case 'B':
            return qRgb(0x00, 0x00, 0xff);
        default:
            return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

QImage HandCursor::render() {
    // The 32-bit format with alpha is needed for the transparent pixels. The new image starts with
    // undefined contents, which is harmless because the loops set each of its 32 by 32 pixels.
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        // The row comes first, so y picks the string and x the character in it. Neither index is
        // checked at run time: a row edited to fewer than 32 characters would be read past its
        // end.
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, colourOf(pixels[y][x]));
    }
    return image;
}

// Sixteen entries are the most that IconImageData stores at 4 bits per pixel; a seventeenth would
// switch it to 8. The six colours of colourOf() are all here exactly, so indexOf() finds them at
// distance 0: W gives 15, for instance, and N gives 4. Black has to stay first, because masked
// pixels are stored as index 0.
Palette HandCursor::palette() {
    // The fixed 16-colour palette of Windows, in its usual order.
    return Palette({qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
                    qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
                    qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0), qRgb(0x80, 0x80, 0x80),
                    qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
                    qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff),
                    qRgb(0xff, 0xff, 0xff)});
}

}  // namespace draw
