#include "IconWriter.h"

#include <QDataStream>
#include <QFile>
#include <QList>

#include "IconImageData.h"
#include "Palette.h"

namespace draw {

bool IconWriter::write(const QString& path, const QImage& image) {
    const QList<Palette> palettes{Palette::medianCut(image, 256), Palette({})};
    QList<QByteArray> pictures;
    for (const Palette& palette : palettes)
        pictures.append(IconImageData::encode(image, palette));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pictures.size());
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        const int bits = IconImageData::bitCount(palettes[i].size());
        // A byte of 0 stands for 256, both in the sizes and in the colour count.
        out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff)
            << quint8(bits < 8 ? 1 << bits : 0) << quint8(0) << quint16(1) << quint16(bits)
            << quint32(pictures[i].size()) << offset;
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray& picture : pictures)
        out.writeRawData(picture.constData(), int(picture.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

}  // namespace draw
