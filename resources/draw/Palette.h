// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <utility>

namespace draw {

// A colour table for an indexed picture, and the mapping of true colours onto it.
class Palette {
public:
    explicit Palette(QList<QRgb> colours) : colours_(std::move(colours)) {}

    // At most maxColours colours for the opaque pixels of image, by median cut: the box of colours
    // with the widest channel range is split at its weighted median until there are enough boxes.
    // An image with few enough colours gets exactly those.
    static Palette medianCut(const QImage& image, int maxColours);

    [[nodiscard]] const QList<QRgb>& colours() const { return colours_; }
    [[nodiscard]] int size() const { return int(colours_.size()); }

    // The index of the entry nearest to colour (alpha ignored).
    [[nodiscard]] int indexOf(QRgb colour) const;

private:
    QList<QRgb> colours_;
};

}  // namespace draw
