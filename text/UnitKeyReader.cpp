// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitKeyReader.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace text {

namespace {

// A unit's reading, worked out once into what the reading of a text takes from it at each unit:
// the key it writes; the class it is kept in order by, 0 where the unit needs more than that (for
// a kept mark, its combining class, which a mark of a higher class before it on its letter sends
// there too; 0xFF for a letter or a mark skipped); the class of the last mark of its letter after
// it (0: the one before it; 1 after a letter, below every mark); whether it writes a key, whether
// that key begins a letter; and its kind, one above.
constexpr int kOrderShift = 32;
constexpr int kClassAfterShift = 40;
constexpr std::uint64_t kCounted = std::uint64_t{1} << 48;
constexpr std::uint64_t kBeginsLetter = std::uint64_t{1} << 49;
constexpr int kKindShift = UnitKeyReader::kKindShift;
constexpr std::uint32_t kByteMask = 0xFF;
constexpr std::uint32_t kPlain = 0xFF;
constexpr std::uint32_t kAfterLetter = 1;
constexpr std::uint32_t kDaggerClass = 35;

FoldedText::Alone kindOf(std::uint64_t reading) {
    return static_cast<FoldedText::Alone>((reading >> kKindShift) - 1);
}

std::uint32_t orderOf(std::uint64_t reading) {
    return reading >> kOrderShift & kByteMask;
}

// The combining class of a mark, or of a madda or hamza kept as one.
std::uint32_t classOf(const std::uint64_t* readings, std::uint32_t key) {
    return readings[key] >> kClassAfterShift & kByteMask;
}

std::uint64_t readingOfAlone(FoldedText::AloneReading alone) {
    std::uint64_t order = 0;
    std::uint64_t classAfter = alone.combiningClass;
    std::uint64_t bits = 0;
    switch (alone.kind) {
        case FoldedText::Alone::Key:
            order = kPlain;
            classAfter = kAfterLetter;
            bits = kCounted | kBeginsLetter;
            break;
        case FoldedText::Alone::MarkLetter:
            classAfter = kAfterLetter;
            bits = kCounted | kBeginsLetter;
            break;
        case FoldedText::Alone::Skipped:
            order = kPlain;
            break;
        case FoldedText::Alone::Mark:
            order = alone.combiningClass;
            bits = kCounted;
            break;
        default:
            break;
    }
    return (static_cast<std::uint64_t>(alone.kind) + 1) << kKindShift | bits |
           classAfter << kClassAfterShift | order << kOrderShift | alone.key;
}

}  // namespace

UnitKeyReader::UnitKeyReader(const FoldedText::Rules& rules)
    : rules_(rules),
      readings_(static_cast<std::uint64_t*>(std::calloc(0x10000, sizeof(std::uint64_t))),
                std::free) {
    if (!readings_) {
        throw std::bad_alloc();
    }
}

std::uint64_t UnitKeyReader::firstReadingOf(char16_t unit) {
    return readings_[unit] = readingOfAlone(FoldedText::readAlone(unit, rules_));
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
    if (size == 0 || kindOf(readingOf(units[0])) != FoldedText::Alone::Key) {
        return false;
    }
    asAlefReadsAlone_ = true;
    return rules_.keepsMarks ? readUnits<true>(units, size) : readUnits<false>(units, size);
}

// Letters, and the marks on them skipped or kept in order, nearly all a text holds, without a
// branch between them: a key is written either way and counted only for a letter or a mark kept.
template <bool kKeepsMarks>
bool UnitKeyReader::readUnits(const char16_t* units, std::size_t size) {
    const std::uint64_t* const readings = readings_.get();
    std::uint32_t* const keys = keys_.get();
    std::uint32_t* const starts = starts_.get();
    std::size_t count = 0;
    // Where the letter being read begins, the keys of its marks taking that start too, and the
    // class of its last mark kept, kAfterLetter for none: kept up only where marks are.
    std::uint32_t letterStart = 0;
    std::uint32_t lastClass = kAfterLetter;
    // The last letters that are a mark read as a letter, which carries no madda or hamza, that
    // keep a madda or hamza as a mark, and that hold a dagger alef: that alef, read as one,
    // would carry the hamza, which only the full reading reads.
    constexpr std::uint32_t kNoLetter = ~std::uint32_t{0};
    std::uint32_t markLetter = kNoLetter;
    std::uint32_t hamzaLetter = kNoLetter;
    std::uint32_t daggerLetter = kNoLetter;
    // Letters, and the marks on them skipped or kept in order, nearly all a text holds, without
    // a branch between them: a key is written either way and counted only where it counts.
    for (std::size_t i = 0; i < size; ++i) {
        std::uint64_t reading = readings[units[i]];
        std::uint32_t order = orderOf(reading);
        if (kKeepsMarks ? order < lastClass : order != kPlain) [[unlikely]] {
            reading = readingOf(units[i]);
            order = orderOf(reading);
            const std::uint32_t letter = kKeepsMarks ? letterStart : starts[count - 1];
            const auto key = static_cast<std::uint32_t>(reading);
            const std::uint32_t classAfter = reading >> kClassAfterShift & kByteMask;
            switch (kindOf(reading)) {
                case FoldedText::Alone::Key:
                case FoldedText::Alone::Skipped:
                    break;
                case FoldedText::Alone::Mark:
                    if (!kKeepsMarks || order < lastClass) {
                        count = addMark(count, key, classAfter);
                        continue;
                    }
                    break;
                case FoldedText::Alone::MarkLetter:
                    markLetter = static_cast<std::uint32_t>(i);
                    break;
                case FoldedText::Alone::Hamza:
                    if (markLetter == letter) {
                        hamzaLetter = letter;
                        asAlefReadsAlone_ = asAlefReadsAlone_ && daggerLetter != letter;
                        count = addMark(count, key, classAfter);
                        lastClass = std::max(lastClass, classAfter);
                    }
                    continue;
                case FoldedText::Alone::Dagger:
                    daggers_.push_back(static_cast<std::uint32_t>(count));
                    daggerLetter = letter;
                    asAlefReadsAlone_ = asAlefReadsAlone_ && hamzaLetter != letter;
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
        keys[count] = static_cast<std::uint32_t>(reading);
        if constexpr (kKeepsMarks) {
            letterStart =
                (reading & kBeginsLetter) != 0 ? static_cast<std::uint32_t>(i) : letterStart;
            starts[count] = letterStart;
            const std::uint32_t classAfter = reading >> kClassAfterShift & kByteMask;
            lastClass = classAfter != 0 ? classAfter : lastClass;
        } else {
            starts[count] = static_cast<std::uint32_t>(i);
        }
        count += (reading & kCounted) != 0 ? 1 : 0;
    }
    count_ = count;
    return true;
}

// A mark that a mark of a higher class stands before goes among the marks of its letter, which
// share its start, after those of a class no higher.
std::size_t UnitKeyReader::addMark(std::size_t count, std::uint32_t key, std::uint32_t order) {
    const std::uint64_t* const readings = readings_.get();
    std::uint32_t* const keys = keys_.get();
    std::uint32_t* const starts = starts_.get();
    const std::uint32_t letterStart = starts[count - 1];
    std::size_t at = count;
    for (; at >= 2 && starts[at - 2] == letterStart && classOf(readings, keys[at - 1]) > order;
         --at) {
        keys[at] = keys[at - 1];
    }
    keys[at] = key;
    starts[count] = letterStart;
    return count + 1;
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
bool UnitKeyReader::readDaggersAsAlef() {
    if (!asAlefReadsAlone_) {
        return false;
    }
    const std::uint64_t* const readings = readings_.get();
    std::uint32_t* const keys = keys_.get();
    std::uint32_t* const starts = starts_.get();
    // The keys of a dagger alef's letter share its start, and its alef goes after those of a class
    // no higher: the letter's own key, and the marks of its letter up to the class of the dagger.
    for (std::uint32_t& dagger : daggers_) {
        const std::uint32_t letterStart = starts[dagger - 1];
        std::size_t at = dagger;
        while (at > 1 && starts[at - 2] == letterStart) {
            --at;
        }
        while (at < count_ && starts[at] == letterStart &&
               classOf(readings, keys[at]) <= kDaggerClass) {
            ++at;
        }
        dagger = static_cast<std::uint32_t>(at);
    }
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
    return true;
}

}  // namespace text
