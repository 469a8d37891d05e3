// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageWriter>
#include <QList>

#include <utility>

#include "IconImageData.h"
#include "Palette.h"

namespace draw {

namespace {

// Qt's icon plugin leaves the padding bits at the end of each row of the transparency mask, the
// last part of the picture, as it found them in memory; cleared, equal pictures give equal files.
void clearMaskPadding(QByteArray& picture, int width, int height) {
    const int stride = (width + 31) / 32 * 4;
    const qsizetype mask = picture.size() - qsizetype(stride) * height;
    for (int row = 0; row < height; ++row) {
        for (int bit = width; bit < stride * 8; ++bit)
            picture[mask + row * stride + bit / 8] &= char(~(0x80 >> (bit % 8)));
    }
}

// The one picture of a 32-bit icon file as Qt's icon plugin writes it; empty if it cannot.
QByteArray trueColourPicture(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "ico").write(image))
        return {};
    QDataStream in(buffer.data());
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 size = 0;
    quint32 offset = 0;
    in.skipRawData(6 + 8);
    in >> size >> offset;
    if (in.status() != QDataStream::Ok)
        return {};
    QByteArray picture = buffer.data().mid(offset, size);
    clearMaskPadding(picture, image.width(), image.height());
    return picture;
}

}  // namespace

bool IconWriter::write(const QString& path, const QImage& image) {
    const Palette palette = Palette::medianCut(image, 256);
    const QList<std::pair<int, QByteArray>> pictures{
        {IconImageData::bitCount(palette.size()), IconImageData::encode(image, palette)},
        {32, trueColourPicture(image)}};

    QFile file(path);
    if (pictures[1].second.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pictures.size());
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (const auto& [bits, picture] : pictures) {
        // A byte of 0 stands for 256, both in the sizes and in the colour count.
        out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff)
            << quint8(bits < 8 ? 1 << bits : 0) << quint8(0) << quint16(1) << quint16(bits)
            << quint32(picture.size()) << offset;
        offset += quint32(picture.size());
    }
    for (const auto& picture : pictures)
        out.writeRawData(picture.second.constData(), int(picture.second.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace draw
