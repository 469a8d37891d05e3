// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitKeyReader.h"

#include "Lanes.h"

#include <algorithm>

namespace text {

namespace {

constexpr std::uint32_t kKey = static_cast<std::uint32_t>(FoldedText::Alone::Key) + 1;
constexpr std::uint32_t kSkipped = static_cast<std::uint32_t>(FoldedText::Alone::Skipped) + 1;

using WideLanes = std::uint32_t __attribute__((vector_size(4 * kLanes)));

// Eight units from at, each ASCII and so a letter of its own read as itself folded, written as
// eight keys; false, writing nothing, when one is beyond ASCII.
bool readAscii(const char16_t* units, std::size_t at, std::uint32_t* keys, std::uint32_t* starts) {
    const Lanes lanes = load(units + at);
    if (any(lanes >= std::uint16_t{0x80})) {
        return false;
    }
    const auto folded = __builtin_convertvector(asciiFolded(lanes), WideLanes);
    const WideLanes places = WideLanes{0, 1, 2, 3, 4, 5, 6, 7} + static_cast<std::uint32_t>(at);
    std::memcpy(keys, &folded, sizeof folded);
    std::memcpy(starts, &places, sizeof places);
    return true;
}

}  // namespace

UnitKeyReader::UnitKeyReader(const FoldedText::Rules& rules)
    : rules_(rules), readings_(std::make_shared<std::vector<std::uint32_t>>(0x10000, 0)) {}

std::uint32_t UnitKeyReader::firstReadingOf(char16_t unit) {
    const FoldedText::AloneReading alone = FoldedText::readAlone(unit, rules_);
    return (*readings_)[unit] =
               (static_cast<std::uint32_t>(alone.kind) + 1) << kKindShift | alone.key;
}

bool UnitKeyReader::read(QStringView text) {
    const char16_t* const units = text.utf16();
    const auto size = static_cast<std::size_t>(text.size());
    if (room_ < size) {
        keys_.reset();
        starts_.reset();
        keys_ = std::make_unique_for_overwrite<std::uint32_t[]>(size);
        starts_ = std::make_unique_for_overwrite<std::uint32_t[]>(size);
        room_ = size;
    }
    count_ = 0;
    daggers_.clear();
    // A mark that stands on no letter begins one: the full reading reads a text that starts so.
    if (size == 0 || readingOf(units[0]) >> kKindShift != kKey) {
        return false;
    }
    const std::uint32_t* const readings = readings_->data();
    std::uint32_t* const keys = keys_.get();
    std::uint32_t* const starts = starts_.get();
    std::size_t count = 0;
    // Letters and the marks on them, nearly all a text holds, without a branch between them: a
    // key is written either way and counted only for a letter.
    for (std::size_t i = 0; i < size; ++i) {
        // Runs of ASCII, nearly all of a text in Latin letters, eight units at a time; a space
        // alone among letters of another script is told by the unit after it.
        if (i + kLanes <= size && (units[i] | units[i + 1]) < 0x80) {
            while (i + kLanes <= size && readAscii(units, i, keys + count, starts + count)) {
                i += kLanes;
                count += kLanes;
            }
            if (i == size) {
                break;
            }
        }
        std::uint32_t reading = readings[units[i]];
        std::uint32_t kind = reading >> kKindShift;
        if (kind - kKey > kSkipped - kKey) [[unlikely]] {
            reading = readingOf(units[i]);
            kind = reading >> kKindShift;
            switch (static_cast<FoldedText::Alone>(kind - 1)) {
                case FoldedText::Alone::Key:
                case FoldedText::Alone::Skipped:
                    break;
                case FoldedText::Alone::Dagger:
                    daggers_.push_back(static_cast<std::uint32_t>(count));
                    continue;
                case FoldedText::Alone::SkippedWithSpace:
                    if (i + 1 < size && units[i + 1] == u' ') {
                        ++i;
                    }
                    continue;
                case FoldedText::Alone::Context:
                    return false;
            }
        }
        keys[count] = reading & kKeyMask;
        starts[count] = static_cast<std::uint32_t>(i);
        count += kind == kKey ? 1 : 0;
    }
    count_ = count;
    return true;
}

void UnitKeyReader::release() {
    keys_.reset();
    starts_.reset();
    room_ = 0;
    count_ = 0;
    daggers_ = std::vector<std::uint32_t>();
}

// Each dagger alef read no key, so the room holds its alef too: the keys move up in place, from
// the last, and no second copy is made.
void UnitKeyReader::readDaggersAsAlef() {
    std::uint32_t* const keys = keys_.get();
    std::uint32_t* const starts = starts_.get();
    std::size_t from = count_;
    std::size_t to = count_ + daggers_.size();
    count_ = to;
    // A dagger alef stands on the letter of the key before it, whose stretch it shares.
    for (auto dagger = daggers_.crbegin(); dagger != daggers_.crend(); ++dagger) {
        const std::size_t before = *dagger;
        std::copy_backward(keys + before, keys + from, keys + to);
        std::copy_backward(starts + before, starts + from, starts + to);
        to -= from - before + 1;
        from = before;
        keys[to] = FoldedText::kAlef;
        starts[to] = starts[before - 1];
    }
}

}  // namespace text
