// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <cstring>

namespace text {

// Eight units tested at once, in the processor's vector registers where it has them (a GCC and
// Clang extension; elsewhere the compiler splits the work into plain operations).
inline constexpr qsizetype kLanes = 8;
using Lanes = std::uint16_t __attribute__((vector_size(2 * kLanes)));
using Mask = std::int16_t __attribute__((vector_size(2 * kLanes)));

constexpr char16_t asciiFolded(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

inline Lanes load(const char16_t* units) {
    Lanes lanes;
    std::memcpy(&lanes, units, sizeof lanes);
    return lanes;
}

inline bool any(Mask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The first lane of mask that is set, kLanes when none is.
inline qsizetype firstLane(Mask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    if (halves[0] != 0) {
        return std::countr_zero(halves[0]) / 16;
    }
    return halves[1] != 0 ? kLanes / 2 + std::countr_zero(halves[1]) / 16 : kLanes;
}

// The lanes of ASCII letters, upper case folded to lower.
inline Lanes asciiFolded(Lanes lanes) {
    const Mask upper = lanes - std::uint16_t{u'A'} < std::uint16_t{26};
    return lanes | (std::bit_cast<Lanes>(upper) & std::uint16_t{0x20});
}

}  // namespace text
