// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <QMap>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace draw {

namespace {

// Reduces a picture to a small colour table and finds the nearest entry for a colour. medianCut()
// counts each opaque colour, and if there are too many it puts them as weighted swatches into one
// box, which it splits again and again. widestChannel() decides which box to split and along which
// channel, and average() turns each final box into one entry. Boxes must never be empty, since
// both helpers rely on at least one swatch. indexOf() then works on the finished table alone.
struct Swatch {
    QRgb colour;
    qint64 weight;
};

int channel(QRgb colour, int which) {
    return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

// The channel with the widest spread in the box, and that spread.
std::pair<int, int> widestChannel(const QList<Swatch>& box) {
    // Starting below zero lets a box of one colour still report channel 0 with spread 0. On a tie
    // the earlier channel wins, red before green before blue.
    std::pair<int, int> best{0, -1};
    for (int which = 0; which < 3; ++which) {
        const auto [lo, hi] =
            std::minmax_element(box.begin(), box.end(), [which](const Swatch& a, const Swatch& b) {
                return channel(a.colour, which) < channel(b.colour, which);
            });
        const int spread = channel(hi->colour, which) - channel(lo->colour, which);
        if (spread > best.second)
            best = {which, spread};
    }
    return best;
}

QRgb average(const QList<Swatch>& box) {
    std::array<qint64, 3> sum{};
    qint64 total = 0;
    for (const Swatch& s : box) {
        for (int which = 0; which < 3; ++which)
            sum[which] += channel(s.colour, which) * s.weight;
        total += s.weight;
    }
    // Adding half the total rounds to the nearest value: 10 once and 11 three times give (43 + 2)
    // / 4 = 11, where plain division would give 10.
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
}

}  // namespace

Palette Palette::medianCut(const QImage& image, int maxColours) {
    // A sorted map, not a hash, so that the same picture always gives the same palette.
    QMap<QRgb, qint64> counts;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Alpha is forced to 255 so that pixels differing only in opacity count as one colour.
            // A picture with no pixel of at least half opacity ends up with an empty palette.
            if (qAlpha(line[x]) >= 128)
                ++counts[line[x] | 0xff000000u];
        }
    }
    if (counts.size() <= maxColours)
        return Palette(counts.keys());

    QList<Swatch> all;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        all.append({it.key(), it.value()});
    QList<QList<Swatch>> boxes{all};
    while (boxes.size() < maxColours) {
        int pick = -1;
        std::pair<int, int> pickChannel{0, 0};
        for (int i = 0; i < boxes.size(); ++i) {
            const auto wide = widestChannel(boxes[i]);
            // A box of one colour cannot be split. When none can be, pick stays -1 and the loop
            // ends.
            if (boxes[i].size() > 1 && wide.second > pickChannel.second) {
                pick = i;
                pickChannel = wide;
            }
        }
        if (pick < 0)
            break;
        QList<Swatch> box = boxes.takeAt(pick);
        const int which = pickChannel.first;
        // Swatches equal in this channel keep their earlier order, so the cut does not depend on
        // the sort's implementation.
        std::stable_sort(box.begin(), box.end(), [which](const Swatch& a, const Swatch& b) {
            return channel(a.colour, which) < channel(b.colour, which);
        });
        qint64 total = 0;
        for (const Swatch& s : box)
            total += s.weight;
        qint64 running = 0;
        qsizetype cut = 1;
        // The cut stays between 1 and size - 1, so both halves get a swatch. Weights 5, 1, 1, 1
        // are cut after the first, and 1, 1, 1, 5 after the third.
        while (cut < box.size() - 1 && (running += box[cut - 1].weight) < total / 2)
            ++cut;
        boxes.append(box.mid(0, cut));
        boxes.append(box.mid(cut));
    }
    QList<QRgb> colours;
    for (const QList<Swatch>& box : boxes)
        colours.append(average(box));
    std::sort(colours.begin(), colours.end());
    return Palette(colours);
}

int Palette::indexOf(QRgb colour) const {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < colours_.size(); ++i) {
        const int dr = qRed(colour) - qRed(colours_[i]);
        const int dg = qGreen(colour) - qGreen(colours_[i]);
        const int db = qBlue(colour) - qBlue(colours_[i]);
        const int distance = dr * dr + dg * dg + db * db;
        // Of equally near entries the first wins, and an empty palette gives 0.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace draw
