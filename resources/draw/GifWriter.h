// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace draw {

// Writes a picture as a single-image GIF89a file with giflib: a global colour table of up to 256
// colours chosen from the picture, the same median cut as the icon's.
class GifWriter {
public:
    static bool write(const QString& path, const QImage& image);
};

}  // namespace draw
