// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifWriter.h"

#include <gif_lib.h>

#include <QFile>
#include <QList>

#include <memory>

#include "Palette.h"

namespace draw {

bool GifWriter::write(const QString& path, const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // A GIF colour table holds at most 256 entries, and each pixel is stored as an index into it.
    const Palette palette = Palette::medianCut(rgb, 256);
    // GIF's colour tables hold a power of two entries; the ones past the palette stay black.
    QList<GifColorType> table(qsizetype(1) << GifBitSize(palette.size()), GifColorType{0, 0, 0});
    // Five colours, for example, need 3 bits and so a table of 8, of which entries 5 to 7 go
    // unused.
    for (int i = 0; i < palette.size(); ++i) {
        const QRgb c = palette.colours()[i];
        table[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(int(table.size()), table.constData()), GifFreeMapObject);
    int error = 0;
    // Without a colour map the file isn't opened at all.
    GifFileType* gif =
        map ? EGifOpenFileName(QFile::encodeName(path).constData(), false, &error) : nullptr;
    if (!gif)
        return false;

    // The version has to be chosen before the screen descriptor, since that call writes the file's
    // signature.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, rgb.width(), rgb.height(), 8, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    QList<GifPixelType> row(rgb.width());
    for (int y = 0; ok && y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            row[x] = GifPixelType(palette.indexOf(line[x]));
        ok = EGifPutLine(gif, row.data(), rgb.width()) == GIF_OK;
    }
    // The close comes first in the condition so that it runs, and releases the handle, even after
    // a failed write.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace draw
