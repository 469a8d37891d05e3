// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace draw {

// The calligraphy heading above the reading pane: the basmala in Naskh script, dark blue on the
// screen's pale-blue background.
class Heading {
public:
    // Drawn at scale pixels to the point: 2 for screens with twice the pixel density.
    static QImage render(int scale);
    static QString fontFamily() { return QStringLiteral("Noto Naskh Arabic"); }
};

}  // namespace draw
