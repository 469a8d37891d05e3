// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimplifiedChinese.h"

#include <algorithm>
#include <iterator>

namespace text {

namespace {

struct Simplified {
    char32_t traditional;
    char32_t simplified;
};

// Made at build time from OpenCC's dictionary, in order of the traditional character.
constexpr Simplified kTable[] = {
#include "SimplifiedChinese.inc"
};

static_assert(std::is_sorted(std::begin(kTable), std::end(kTable),
                             [](const Simplified& a, const Simplified& b) {
                                 return a.traditional < b.traditional;
                             }));

}  // namespace

char32_t simplifiedChinese(char32_t point) {
    const auto* const found = std::lower_bound(
        std::begin(kTable), std::end(kTable), point,
        [](const Simplified& entry, char32_t point) { return entry.traditional < point; });
    return found != std::end(kTable) && found->traditional == point ? found->simplified : point;
}

}  // namespace text
