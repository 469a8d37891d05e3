// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace draw {

// Writes a Windows icon file holding one picture twice: with a 256-colour palette for old
// displays and in 32-bit colour with its alpha channel.
class IconWriter {
public:
    static bool write(const QString& path, const QImage& image);
};

}  // namespace draw
