// SPDX-License-Identifier: GPL-3.0-or-later
#include "EverydaySpelling.h"

#include "FoldedText.h"
#include "Lanes.h"

#include <QChar>

#include <algorithm>

namespace text {

namespace {

constexpr char16_t kAlef = u'\u0627';
constexpr char16_t kAlefMadda = u'\u0622';
constexpr char16_t kHamza = u'\u0621';
constexpr char16_t kHamzaAbove = u'\u0654';
constexpr char16_t kMadda = u'\u0653';
constexpr char16_t kFatha = u'\u064E';
constexpr char16_t kTatweel = u'\u0640';
constexpr char16_t kWaw = u'\u0648';
constexpr char16_t kYeh = u'\u064A';
constexpr char16_t kTehMarbuta = u'\u0629';
constexpr char16_t kDaggerAlef = u'\u0670';
constexpr char16_t kSmallHighYeh = u'\u06E7';
constexpr char16_t kRubElHizb = u'\u06DE';

bool inRange(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

// The vowels and signs written on a letter, which the rules step over: not the madda, the hamzas
// or the dagger alef, which the rules read, nor the signs that stand apart from the letters.
bool isMark(char16_t unit) {
    return (inRange(unit, u'\u0610', u'\u061A') || inRange(unit, u'\u064B', u'\u065F') ||
            inRange(unit, u'\u06D6', u'\u06DC') || inRange(unit, u'\u06DF', u'\u06E4') ||
            unit == u'\u06E8' || inRange(unit, u'\u06EA', u'\u06ED')) &&
           !inRange(unit, kMadda, u'\u0655');
}

bool isAlef(char16_t unit) {
    return unit == kAlef || unit == kAlefMadda || unit == u'\u0623' || unit == u'\u0625' ||
           unit == u'\u0671';
}

// Where the marks from at on end.
template <typename Units>
std::size_t pastMarks(const Units& units, std::size_t at, std::size_t size) {
    while (at < size && isMark(units(at))) {
        ++at;
    }
    return at;
}

// Whether a word begins at `at`, tatweels before it left out: after a space, or a rub el hizb sign
// written on the word's first letter.
bool wordStartsAt(QStringView text, qsizetype at) {
    while (at > 0 && text[at - 1] == kTatweel) {
        --at;
    }
    return at == 0 || text[at - 1] == u' ' || text[at - 1] == kRubElHizb;
}

// Whether a space parts words to the loose reading, which skips the one after these signs.
bool partsWords(QStringView text, qsizetype space) {
    return space == 0 || !FoldedText::isSignWithSpace(text[space - 1].unicode());
}

// Where the letter that the marks (and tatweels) right before at stand on begins.
template <typename Units>
std::size_t letterBefore(const Units& units, std::size_t at) {
    while (at > 0 && (isMark(units(at - 1)) || units(at - 1) == kTatweel)) {
        --at;
    }
    return at;
}

// Whether a rule reads the unit at `at` of text. A tatweel alone only counts where marks do: the
// loose reading skips it with them.
bool changes(QStringView text, qsizetype at, bool marksCount) {
    const auto size = static_cast<std::size_t>(text.size());
    const auto unitAt = [text](std::size_t i) { return text[static_cast<qsizetype>(i)].unicode(); };
    const auto i = static_cast<std::size_t>(at);
    switch (unitAt(i)) {
        case kTatweel:
            return marksCount ||
                   (i + 1 < size && (unitAt(i + 1) == kHamzaAbove || unitAt(i + 1) == kFatha));
        case kSmallHighYeh:
            return true;
        case kHamza: {
            // The tatweels go before the rule reads the letters after the hamza.
            const auto pastTatweels = [&](std::size_t at) {
                while (at < size && unitAt(at) == kTatweel) {
                    ++at;
                }
                return at;
            };
            std::size_t next = pastTatweels(i + 1);
            if (next < size && unitAt(next) == kFatha) {
                next = pastTatweels(next + 1);
            }
            return next < size && unitAt(next) == kAlef;
        }
        case kDaggerAlef: {
            // After a waw, or the vocative's yeh at a word's start.
            const std::size_t letter = letterBefore(unitAt, i);
            return letter > 0 &&
                   (unitAt(letter - 1) == kWaw ||
                    (unitAt(letter - 1) == kYeh && wordStartsAt(text, qsizetype(letter) - 1)));
        }
        case kAlef: {
            const std::size_t letter = letterBefore(unitAt, i);
            return letter > 0 && isAlef(unitAt(letter - 1));
        }
        default:
            return false;
    }
}

// The lanes that hold unit.
Mask equal(Lanes lanes, char16_t unit) {
    return lanes == static_cast<std::uint16_t>(unit);
}

Mask alefs(Lanes lanes) {
    return equal(lanes, kAlef) | equal(lanes, kAlefMadda) | equal(lanes, u'\u0623') |
           equal(lanes, u'\u0625') | equal(lanes, u'\u0671');
}

// Marks and tatweels, and a few units more: a lane that only may be one.
Mask marks(Lanes lanes) {
    return (lanes - std::uint16_t{0x064B} < std::uint16_t{0x15}) |
           (lanes - std::uint16_t{0x06D6} < std::uint16_t{0x18}) |
           (lanes - std::uint16_t{0x0610} < std::uint16_t{0x0B}) | equal(lanes, kTatweel);
}

Mask wawsOrYehs(Lanes lanes) {
    return equal(lanes, kWaw) | equal(lanes, kYeh);
}

// The first place at from or after it that a rule may read, size when there is none: the units a
// rule begins or ends on, where the units around them allow the rule (an alef only where an alef,
// or three marks, stand right before it). changes() tells each for sure.
qsizetype nextCandidate(const char16_t* units, qsizetype size, qsizetype from, bool marksCount) {
    // The first three have too few units before them for the lanes: changes() reads each.
    if (from < 3) {
        return std::min(from, size);
    }
    qsizetype at = from;
    for (; at + kLanes + 1 <= size; at += kLanes) {
        const Lanes lanes = load(units + at);
        const Lanes next = load(units + at + 1);
        const Lanes one = load(units + at - 1);
        const Lanes two = load(units + at - 2);
        const Lanes three = load(units + at - 3);
        const Mask tatweel = equal(lanes, kTatweel);
        const Mask fathaOrHamza = equal(next, kFatha) | equal(next, kHamzaAbove);
        const Mask marksOne = marks(one);
        const Mask marksTwo = marks(two);
        const Mask places =
            equal(lanes, kSmallHighYeh) | (marksCount ? tatweel : tatweel & fathaOrHamza) |
            (equal(lanes, kHamza) & (fathaOrHamza | equal(next, kAlef) | equal(next, kTatweel))) |
            // A dagger alef after a waw or a yeh, or marks that may stand on one.
            (equal(lanes, kDaggerAlef) &
             (wawsOrYehs(one) | (marksOne & (wawsOrYehs(two) | marksTwo)))) |
            (equal(lanes, kAlef) &
             (alefs(one) | alefs(two) | alefs(three) | (marksOne & marksTwo & marks(three))));
        if (const qsizetype lane = firstLane(places); lane < kLanes) {
            return at + lane;
        }
    }
    return at < size ? at : size;
}

}  // namespace

std::optional<EverydaySpelling::Change> EverydaySpelling::nextChange(QStringView text,
                                                                     qsizetype from,
                                                                     qsizetype words,
                                                                     bool marksCount) {
    const char16_t* const units = text.utf16();
    qsizetype at = nextCandidate(units, text.size(), from, marksCount);
    while (at < text.size() && !changes(text, at, marksCount)) {
        at = nextCandidate(units, text.size(), at + 1, marksCount);
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    Change change{at, at, at};
    // From the space before the first word on, as the marks after a space stand on it.
    for (qsizetype spaces = 0; change.start > 0; --change.start) {
        if (text[change.start - 1] == u' ' && partsWords(text, change.start - 1) &&
            spaces++ == words) {
            --change.start;
            break;
        }
    }
    for (qsizetype spaces = 0; change.end < text.size(); ++change.end) {
        if (text[change.end] == u' ' && partsWords(text, change.end)) {
            if (spaces == 0) {
                change.wordEnd = change.end;
            }
            if (spaces++ == words) {
                break;
            }
        }
    }
    if (change.end == text.size() && change.wordEnd == at) {
        change.wordEnd = text.size();
    }
    return change;
}

// Each rule writes no more units than it reads, so its pass writes over what it has read.
template <typename Rule>
void EverydaySpelling::apply(Rule&& rule) {
    written_ = 0;
    for (std::size_t i = 0; i < units_.size();) {
        const std::size_t used = rule(i);
        if (used == 0) {
            units_[written_++] = units_[i++];
        } else {
            i += used;
        }
    }
    units_.resize(written_);
}

void EverydaySpelling::read(QStringView text) {
    units_.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        units_[std::size_t(i)] = {text[i].unicode(), static_cast<std::uint32_t>(i)};
    }
    end_ = text.size();
    const auto unitAt = [this](std::size_t i) { return units_[i].unit; };
    // What a pass has written so far, the unit before the one it reads.
    const auto last = [this]() { return written_ == 0 ? u'\0' : units_[written_ - 1].unit; };
    // A unit's stretch ends where the next one's begins: one dropped goes to the unit before it,
    // so that a hit ending there marks it.
    const auto put = [this](char16_t unit, std::uint32_t start) {
        units_[written_++] = {unit, start};
    };
    const auto keep = [this](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            units_[written_++] = units_[i];
        }
    };
    // Tatweel, hamza above (with a fatha) and alef: آ, as in فَـَٔامِنُواْ.
    apply([&](std::size_t i) -> std::size_t {
        if (unitAt(i) != kTatweel) {
            return 0;
        }
        std::size_t at = i + 1;
        bool hamza = false;
        bool fatha = false;
        for (; at < units_.size(); ++at) {
            if (unitAt(at) == kHamzaAbove && !hamza) {
                hamza = true;
            } else if (unitAt(at) == kFatha && !fatha) {
                fatha = true;
            } else {
                break;
            }
        }
        if (!hamza || at == units_.size() || unitAt(at) != kAlef) {
            return 0;
        }
        put(kAlefMadda, units_[i].start);
        return at + 1 - i;
    });
    // Every other tatweel goes, but for one that begins the text or follows half a surrogate pair
    // or a sign that takes the space after it: there it would change how the loose reading reads
    // what stands around it, the halves of the pair meeting, the space skipped.
    apply([&](std::size_t i) -> std::size_t {
        const char16_t before = last();
        return unitAt(i) == kTatweel && written_ > 0 && !QChar::isHighSurrogate(before) &&
                       !FoldedText::isSignWithSpace(before)
                   ? 1
                   : 0;
    });
    // Waw and dagger alef before teh marbuta, alef, a space or the end: alef, as in ٱلصَّلَوٰة.
    apply([&](std::size_t i) -> std::size_t {
        if (unitAt(i) != kWaw) {
            return 0;
        }
        const std::size_t dagger = pastMarks(unitAt, i + 1, units_.size());
        if (dagger == units_.size() || unitAt(dagger) != kDaggerAlef) {
            return 0;
        }
        const std::size_t next = pastMarks(unitAt, dagger + 1, units_.size());
        if (next < units_.size() && unitAt(next) != kTehMarbuta && unitAt(next) != kAlef &&
            unitAt(next) != u' ') {
            return 0;
        }
        put(kAlef, units_[i].start);
        keep(i + 1, dagger);
        return dagger + 1 - i;
    });
    // The vocative yeh, dagger alef and madda at a word's start: a word of its own, يا.
    apply([&](std::size_t i) -> std::size_t {
        if (unitAt(i) != kYeh || (written_ > 0 && last() != u' ' && last() != kRubElHizb)) {
            return 0;
        }
        const std::size_t dagger = pastMarks(unitAt, i + 1, units_.size());
        if (dagger + 1 >= units_.size() || unitAt(dagger) != kDaggerAlef ||
            unitAt(dagger + 1) != kMadda) {
            return 0;
        }
        const std::uint32_t alef = units_[dagger].start;
        const std::uint32_t space = units_[dagger + 1].start;
        keep(i, dagger);
        put(kAlef, alef);
        put(u' ', space);
        return dagger + 2 - i;
    });
    // Hamza on the line (with a fatha) and alef: آ, as in ٱلۡقُرۡءَان.
    apply([&](std::size_t i) -> std::size_t {
        if (unitAt(i) != kHamza) {
            return 0;
        }
        const std::size_t alef = i + 1 < units_.size() && unitAt(i + 1) == kFatha ? i + 2 : i + 1;
        if (alef == units_.size() || unitAt(alef) != kAlef) {
            return 0;
        }
        put(kAlefMadda, units_[i].start);
        return alef + 1 - i;
    });
    // The small high yeh written as a letter, as in إِبۡرَٰهِـۧم.
    apply([&](std::size_t i) -> std::size_t {
        if (unitAt(i) != kSmallHighYeh) {
            return 0;
        }
        put(kYeh, units_[i].start);
        return 1;
    });
    // An alef written twice, marks between, is one: ٱلرِّبَوٰاْ reads الربا by now.
    apply([&](std::size_t i) -> std::size_t {
        if (!isAlef(unitAt(i))) {
            return 0;
        }
        keep(i, i + 1);
        std::size_t at = i + 1;
        for (std::size_t second = pastMarks(unitAt, at, units_.size());
             second < units_.size() && unitAt(second) == kAlef;
             second = pastMarks(unitAt, at, units_.size())) {
            keep(at, second);
            at = second + 1;
        }
        return at - i;
    });
    spelt_.resize(qsizetype(units_.size()));
    for (std::size_t i = 0; i < units_.size(); ++i) {
        spelt_[qsizetype(i)] = QChar(units_[i].unit);
    }
}

}  // namespace text
