#include "GifWriter.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>

#include "LzwEncoder.h"
#include "Palette.h"

namespace draw {

bool GifWriter::write(const QString& path, const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const Palette palette = Palette::medianCut(rgb, 256);
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;

    QByteArray indices;
    indices.reserve(qsizetype(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            indices.append(char(palette.indexOf(line[x])));
    }
    const int minCodeSize = std::max(2, tableBits);
    const QByteArray codes = LzwEncoder::encode(indices, minCodeSize);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("GIF89a", 6);
    // Logical screen: a global table of 2^tableBits entries, 8 bits per primary.
    out << quint16(rgb.width()) << quint16(rgb.height()) << quint8(0xf0 | (tableBits - 1))
        << quint8(0) << quint8(0);
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < palette.size() ? palette.colours()[i] : 0;
        out << quint8(qRed(c)) << quint8(qGreen(c)) << quint8(qBlue(c));
    }
    out << quint8(0x2c) << quint16(0) << quint16(0) << quint16(rgb.width()) << quint16(rgb.height())
        << quint8(0);
    out << quint8(minCodeSize);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out << quint8(block.size());
        out.writeRawData(block.constData(), int(block.size()));
    }
    out << quint8(0) << quint8(0x3b);
    return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace draw
