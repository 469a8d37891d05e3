// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitKeyReader.h"

#include <algorithm>

namespace text {

namespace {

constexpr int kKindShift = 29;
constexpr std::uint32_t kKeyMask = (1U << kKindShift) - 1;
constexpr std::uint32_t kKey = static_cast<std::uint32_t>(FoldedText::Alone::Key) + 1;
constexpr std::uint32_t kSkipped = static_cast<std::uint32_t>(FoldedText::Alone::Skipped) + 1;

std::uint32_t stored(FoldedText::AloneReading reading) {
    return (static_cast<std::uint32_t>(reading.kind) + 1) << kKindShift | reading.key;
}

}  // namespace

UnitKeyReader::UnitKeyReader(const FoldedText::Rules& rules)
    : rules_(rules), readings_(std::make_shared<std::vector<std::uint32_t>>(0x10000, 0)) {}

std::uint32_t UnitKeyReader::readingOf(char16_t unit) {
    std::uint32_t& reading = (*readings_)[unit];
    if (reading == 0) {
        reading = stored(FoldedText::readAlone(unit, rules_));
    }
    return reading;
}

bool UnitKeyReader::read(QStringView text) {
    const char16_t* const units = text.utf16();
    const auto size = static_cast<std::size_t>(text.size());
    if (keys_.size() < size) {
        keys_.resize(size);
        starts_.resize(size);
    }
    count_ = 0;
    daggers_.clear();
    // A mark that stands on no letter begins one: the full reading reads a text that starts so.
    if (size == 0 || readingOf(units[0]) >> kKindShift != kKey) {
        return false;
    }
    const std::uint32_t* const readings = readings_->data();
    std::uint32_t* const keys = keys_.data();
    qsizetype* const starts = starts_.data();
    std::size_t count = 0;
    // Letters and the marks on them, nearly all a text holds, without a branch between them: a
    // key is written either way and counted only for a letter.
    for (std::size_t i = 0; i < size; ++i) {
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
                    daggers_.push_back(count);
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
        starts[count] = static_cast<qsizetype>(i);
        count += kind == kKey ? 1 : 0;
    }
    count_ = count;
    return true;
}

void UnitKeyReader::readDaggersAsAlef() {
    droppedKeys_.swap(keys_);
    droppedStarts_.swap(starts_);
    const std::size_t dropped = count_;
    count_ += daggers_.size();
    if (keys_.size() < count_) {
        keys_.resize(count_);
        starts_.resize(count_);
    }
    std::size_t to = 0;
    std::size_t from = 0;
    const auto copy = [&](std::size_t end) {
        std::copy(droppedKeys_.begin() + from, droppedKeys_.begin() + end, keys_.begin() + to);
        std::copy(droppedStarts_.begin() + from, droppedStarts_.begin() + end,
                  starts_.begin() + to);
        to += end - from;
        from = end;
    };
    // A dagger alef stands on the letter of the key before it, whose stretch it shares.
    for (const std::size_t before : daggers_) {
        copy(before);
        keys_[to] = FoldedText::kAlef;
        starts_[to] = droppedStarts_[before - 1];
        ++to;
    }
    copy(dropped);
}

}  // namespace text
