// SPDX-License-Identifier: GPL-3.0-or-later
#include "CursorWriter.h"

#include <QDataStream>
#include <QFile>

#include "IconImageData.h"

namespace draw {

bool CursorWriter::write(const QString& path, const QImage& image, const Palette& palette,
                         QPoint hotSpot) {
    const QByteArray picture = IconImageData::encode(image, palette);
    const int bits = IconImageData::bitCount(palette.size());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // The header: a reserved zero, type 2 for a cursor, and one picture.
    out << quint16(0) << quint16(2) << quint16(1);
    // A side of 256 is stored as 0, as the format expects. Four bits give a colour count of 16;
    // eight or more give 0. The picture starts at byte 22, right after header and entry.
    out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff)
        << quint8(bits < 8 ? 1 << bits : 0) << quint8(0) << quint16(hotSpot.x())
        << quint16(hotSpot.y()) << quint32(picture.size()) << quint32(6 + 16);
    out.writeRawData(picture.constData(), int(picture.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace draw
