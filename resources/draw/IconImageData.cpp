// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconImageData.h"

#include <QDataStream>
#include <QIODevice>

namespace draw {

namespace {

// DIB rows are padded to whole 32-bit words.
int rowBytes(int width, int bits) {
    // A row 48 pixels wide takes 24 bytes at 4 bits. At 1 bit it takes 8, although 6 would hold
    // its pixels.
    return (width * bits + 31) / 32 * 4;
}

}  // namespace

int IconImageData::bitCount(int paletteSize) {
    return paletteSize <= 16 ? 4 : 8;
}

QByteArray IconImageData::encode(const QImage& image, const Palette& palette) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    const int bits = bitCount(palette.size());
    const int colourBytes = rowBytes(width, bits) * height;
    const int maskBytes = rowBytes(width, 1) * height;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // For a 32 by 32 picture at 4 bits the colour part is 512 bytes and the mask 128, so the
    // header says height 64 and size 640.
    out << quint32(40) << qint32(width) << qint32(height * 2) << quint16(1) << quint16(bits)
        << quint32(0) << quint32(colourBytes + maskBytes) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    // The header's count of used colours is 0, which means a full table, so short palettes are
    // filled up with black to 16 or 256 entries. Each entry is stored blue first.
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < palette.size() ? palette.colours()[i] : 0;
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }

    // Masked pixels keep colour 0 so the XOR with the screen leaves it unchanged.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray row(rowBytes(width, bits), '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            const int index = palette.indexOf(line[x]);
            // At 4 bits the left pixel of a pair goes into the high half of the byte: indices 5
            // and 12 give 0x5c.
            if (bits == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray row(rowBytes(width, 1), '\0');
        for (int x = 0; x < width; ++x) {
            // A set bit means transparent, leftmost pixel in the highest bit, so x = 10 sets 0x20
            // in byte 1. The threshold must match the one in the colour loop, or opaque pixels
            // would lose their index.
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return data;
}

}  // namespace draw
