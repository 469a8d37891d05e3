// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <QColor>

namespace draw {

QImage canvas(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    // What is painted on it is laid out at 1x; the painter maps it onto the finer pixels.
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0xc0, 0xc0, 0xff));
    return image;
}

}  // namespace draw
