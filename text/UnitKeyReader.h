// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FoldedText.h"

#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace text {

// A searched text's keys as FoldedText gives them, read one UTF-16 unit at a time as each unit
// reads alone (FoldedText::readAlone()): for a search text without a madda or hamza, typed or
// copied with its marks, nearly every text reads so, at a fraction of the cost.
class UnitKeyReader {
public:
    // For the rules of a search text for which FoldedText::readsAlone().
    explicit UnitKeyReader(const FoldedText::Rules& rules);

    // Reads text afresh, its dagger alefs dropped; false when it holds a unit whose reading hangs
    // on what stands around it, which only the full reading reads.
    [[nodiscard]] bool read(QStringView text);
    // The same text read again, once after read(), with each dagger alef an alef on the letter it
    // stands on; false, reading nothing, where such an alef would carry a madda or hamza that the
    // first reading kept as a mark.
    [[nodiscard]] bool readDaggersAsAlef();
    // Gives back the room, which a long text leaves large.
    void release();

    // The keys read, count() of them, and where the stretch of each begins in the text.
    [[nodiscard]] const std::uint32_t* keys() const { return keys_.get(); }
    [[nodiscard]] const std::uint32_t* starts() const { return starts_.get(); }
    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool heldDagger() const { return !daggers_.empty(); }

    // The key of unit where it reads alone as a letter of its own, kNotALetter otherwise.
    static constexpr std::uint32_t kNotALetter = ~std::uint32_t{0};
    [[nodiscard]] std::uint32_t letterKey(char16_t unit) {
        const std::uint64_t reading = readingOf(unit);
        return reading >> kKindShift == kLetterKind ? static_cast<std::uint32_t>(reading)
                                                    : kNotALetter;
    }

    // Where a unit's reading holds its kind, one above (see UnitKeyReader.cpp).
    static constexpr int kKindShift = 56;

private:
    static constexpr std::uint64_t kLetterKind =
        static_cast<std::uint64_t>(FoldedText::Alone::Key) + 1;

    [[nodiscard]] std::uint64_t readingOf(char16_t unit) {
        const std::uint64_t reading = readings_[unit];
        return reading != 0 ? reading : firstReadingOf(unit);
    }
    [[nodiscard]] std::uint64_t firstReadingOf(char16_t unit);
    template <bool kKeepsMarks>
    [[nodiscard]] bool readUnits(const char16_t* units, std::size_t size);
    [[nodiscard]] std::size_t addMark(std::size_t count, std::uint32_t key, std::uint32_t order);

    FoldedText::Rules rules_;
    // Each unit's reading, all that the reading of a text takes from it at once (see
    // UnitKeyReader.cpp), 0 until first met; shared by the copies of a reader, as the rules are
    // the same. Taken zeroed from the system, so that only the pages of the units met are ever
    // touched.
    std::shared_ptr<std::uint64_t[]> readings_;
    // Room for a key a unit of the longest text read so far, written only as far as the keys go,
    // so that a text of marks takes little more than itself.
    std::unique_ptr<std::uint32_t[]> keys_;
    std::unique_ptr<std::uint32_t[]> starts_;
    std::size_t room_ = 0;
    std::size_t count_ = 0;
    // For each dagger alef, how many keys come before it: in the text, then among its letter's
    // marks by class for the second reading.
    std::vector<std::uint32_t> daggers_;
    bool asAlefReadsAlone_ = true;
};

}  // namespace text
