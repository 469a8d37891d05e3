// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FoldedText.h"

#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace text {

// A searched text's keys as FoldedText gives them, read one UTF-16 unit at a time as each unit
// reads alone (FoldedText::readAlone()): for a search text that skips every mark, madda, hamza and
// dagger alef, as a typed one does, nearly every text reads so, at a fraction of the cost.
class UnitKeyReader {
public:
    // For the rules of a search text for which FoldedText::readsAlone().
    explicit UnitKeyReader(const FoldedText::Rules& rules);

    // Reads text afresh, its dagger alefs dropped; false when it holds a unit whose reading hangs
    // on what stands around it, which only the full reading reads.
    [[nodiscard]] bool read(QStringView text);
    // The same text read again, once after read(), with each dagger alef an alef on the letter it
    // stands on.
    void readDaggersAsAlef();
    // Gives back the room, which a long text leaves large.
    void release();

    // The keys read, count() of them, and where the stretch of each begins in the text.
    [[nodiscard]] const std::uint32_t* keys() const { return keys_.get(); }
    [[nodiscard]] const std::uint32_t* starts() const { return starts_.get(); }
    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool heldDagger() const { return !daggers_.empty(); }

    // How unit reads alone, as read() reads it.
    [[nodiscard]] FoldedText::AloneReading alone(char16_t unit) {
        const std::uint32_t reading = readingOf(unit);
        return {static_cast<FoldedText::Alone>((reading >> kKindShift) - 1), reading & kKeyMask};
    }

private:
    static constexpr int kKindShift = 29;
    static constexpr std::uint32_t kKeyMask = (1U << kKindShift) - 1;

    [[nodiscard]] std::uint32_t readingOf(char16_t unit) {
        const std::uint32_t reading = (*readings_)[unit];
        return reading != 0 ? reading : firstReadingOf(unit);
    }
    [[nodiscard]] std::uint32_t firstReadingOf(char16_t unit);

    FoldedText::Rules rules_;
    // Each unit's reading, its kind above and its key below, 0 until first met; shared by the
    // copies of a reader, as the rules are the same.
    std::shared_ptr<std::vector<std::uint32_t>> readings_;
    // Room for a key a unit of the longest text read so far, written only as far as the keys go,
    // so that a text of marks takes little more than itself.
    std::unique_ptr<std::uint32_t[]> keys_;
    std::unique_ptr<std::uint32_t[]> starts_;
    std::size_t room_ = 0;
    std::size_t count_ = 0;
    // For each dagger alef, how many keys come before it.
    std::vector<std::uint32_t> daggers_;
};

}  // namespace text
