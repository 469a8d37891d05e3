// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace draw {

// The title banner across the top of the main window: the product name and its version.
class Banner {
public:
    // Drawn at scale pixels to the point: 2 for screens with twice the pixel density.
    static QImage render(int scale);
    static QString nameFamily() { return QStringLiteral("Noto Serif Display"); }
    static QString versionFamily() { return QStringLiteral("Noto Sans"); }
};

}  // namespace draw
