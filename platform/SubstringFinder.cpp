// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubstringFinder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace platform::text {

namespace {

// Eight units tested at once, in the processor's vector registers where it has them (a GCC and
// Clang extension; elsewhere the compiler splits the work into plain operations).
constexpr qsizetype kLanes = 8;
using Lanes = std::uint16_t __attribute__((vector_size(2 * kLanes)));
using Mask = std::int16_t __attribute__((vector_size(2 * kLanes)));

constexpr char16_t asciiFolded(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

// The simple case folding Qt compares by. Some units beyond ASCII fold into it (KELVIN SIGN to
// "k", LONG S to "s"); a surrogate stays as it is, and so never equals ASCII.
char16_t folded(char16_t unit) {
    return unit < 0x80 ? asciiFolded(unit) : static_cast<char16_t>(QChar::toCaseFolded(unit));
}

bool isAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

Lanes load(const char16_t* units) {
    Lanes lanes;
    std::memcpy(&lanes, units, sizeof lanes);
    return lanes;
}

bool any(Mask mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The lanes that may hold unit, which is ASCII and folded when case is ignored. Ignoring case, a
// unit beyond ASCII may fold into it and is let through, to be judged one by one.
template <bool kFoldsAscii>
Mask mayBe(Lanes lanes, char16_t unit) {
    const auto target = static_cast<std::uint16_t>(unit);
    if constexpr (kFoldsAscii) {
        const Mask upper = lanes - std::uint16_t{u'A'} < std::uint16_t{26};
        const Lanes folded = lanes | (std::bit_cast<Lanes>(upper) & std::uint16_t{0x20});
        return (folded == target) | (lanes >= std::uint16_t{0x80});
    } else {
        return lanes == target;
    }
}

}  // namespace

SubstringFinder::SubstringFinder(const QString& what, Compare compare, Extent extent)
    : what_(what), compare_(compare), extent_(extent), pattern_(what.toStdU16String()) {
    if (compare_ == Compare::Text && isAscii(what_)) {
        foldsAscii_ = true;
        std::transform(pattern_.cbegin(), pattern_.cend(), pattern_.begin(), asciiFolded);
    }
}

qsizetype SubstringFinder::position(QStringView s, qsizetype start) const {
    const std::optional<Hit> found = hit(s, start - 1);
    return found ? found->start + 1 : 0;
}

std::optional<SubstringFinder::Hit> SubstringFinder::hit(QStringView s, qsizetype from) const {
    while (from <= s.size()) {
        const qsizetype at = find(s, from);
        if (at < 0) {
            return std::nullopt;
        }
        // Both comparisons match unit for unit, so a hit is as long as what() is.
        if (extent_ == Extent::Anywhere || standsAlone(s, at)) {
            return Hit{at, what_.size()};
        }
        from = at + 1;
    }
    return std::nullopt;
}

qsizetype SubstringFinder::find(QStringView s, qsizetype from) const {
    const QStringView rest = s.sliced(from);
    const qsizetype at = compare_ == Compare::Binary ? filterSearch<false>(rest)
                         : foldsAscii_               ? filterSearch<true>(rest)
                                                     : rest.indexOf(what_, 0, Qt::CaseInsensitive);
    return at < 0 ? -1 : from + at;
}

// The characters on either side are whole code points, so a letter beyond the first plane is a
// letter too.
bool SubstringFinder::standsAlone(QStringView s, qsizetype at) const {
    const qsizetype end = at + what_.size();
    if (at > 0) {
        char32_t before = s[at - 1].unicode();
        if (QChar::isLowSurrogate(before) && at > 1 && s[at - 2].isHighSurrogate()) {
            before = QChar::surrogateToUcs4(s[at - 2], s[at - 1]);
        }
        if (QChar::isLetterOrNumber(before)) {
            return false;
        }
    }
    if (end < s.size()) {
        char32_t after = s[end].unicode();
        if (QChar::isHighSurrogate(after) && end + 1 < s.size() && s[end + 1].isLowSurrogate()) {
            after = QChar::surrogateToUcs4(s[end], s[end + 1]);
        }
        if (QChar::isLetterOrNumber(after)) {
            return false;
        }
    }
    return true;
}

// Tests eight starting places at once for the pattern's first and last units, and compares the
// whole pattern only at the places that pass; the last few places are compared one by one. Gives
// the 0-based place of the first hit, -1 when there is none.
template <bool kFoldsAscii>
qsizetype SubstringFinder::filterSearch(QStringView s) const {
    const auto length = static_cast<qsizetype>(pattern_.size());
    if (length == 0) {
        return 0;
    }
    const char16_t* units = s.utf16();
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t unit = kFoldsAscii ? folded(units[at + i]) : units[at + i];
            if (unit != pattern_[i]) {
                return false;
            }
        }
        return true;
    };
    qsizetype at = 0;
    for (; at + kLanes + length - 1 <= s.size(); at += kLanes) {
        const Mask places = mayBe<kFoldsAscii>(load(units + at), pattern_.front()) &
                            mayBe<kFoldsAscii>(load(units + at + length - 1), pattern_.back());
        if (!any(places)) {
            continue;
        }
        for (qsizetype lane = 0; lane < kLanes; ++lane) {
            if (places[lane] != 0 && matchesAt(at + lane)) {
                return at + lane;
            }
        }
    }
    for (; at + length <= s.size(); ++at) {
        if (matchesAt(at)) {
            return at;
        }
    }
    return -1;
}

}  // namespace platform::text
