// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FoldedText.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace text {

// The Arabic letters of a search text's longest run without an alef, a yeh or a space, the letters
// the everyday spelling writes: a text whose everyday reading holds the search text holds those
// letters in that order with nothing but what the loose reading may skip between them (marks,
// tatweels, dagger alefs, a sign and its space), as the everyday rules drop nothing else. A quick
// test of whether a verse's everyday reading needs reading at all.
class LetterRun {
public:
    // For a search text read into keys by rules; none where it holds no such letter.
    [[nodiscard]] static std::optional<LetterRun> of(const std::vector<std::uint32_t>& keys,
                                                     const FoldedText::Rules& rules);

    // Whether text holds the letters so. Time linear in the text.
    [[nodiscard]] bool standsIn(QStringView text) const;

private:
    // Each letter of the run as the units of the Arabic block that read as it.
    std::vector<std::vector<char16_t>> letters_;
    // The rarest of them, which the text is scanned for.
    std::size_t anchor_ = 0;

    [[nodiscard]] bool isLetter(std::size_t letter, char16_t unit) const;
    [[nodiscard]] bool standsAround(QStringView text, qsizetype at) const;
};

}  // namespace text
