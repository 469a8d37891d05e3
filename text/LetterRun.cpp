// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterRun.h"

#include "Lanes.h"

#include <QChar>

#include <algorithm>

namespace text {

namespace {

constexpr std::uint32_t kPointMask = 0x1FFFFF;

bool inRange(char32_t point, char32_t first, char32_t last) {
    return point >= first && point <= last;
}

bool isArabicLetter(char32_t point) {
    return inRange(point, U'\u0621', U'\u064A') || inRange(point, U'\u066E', U'\u06D3');
}

// The letters that end a run: the alefs, yehs and the space the everyday rules write.
bool endsRun(char32_t point) {
    return point == U' ' || point == U'\u0627' || point == U'\u0671' || point == U'\u064A' ||
           point == U'\u0649';
}

// What the loose reading may skip between two letters of a hit, or keep on the letter before.
bool standsBetween(char16_t unit) {
    // The letters first, as nearly every unit of an Arabic text is one.
    if (inRange(unit, u'\u0621', u'\u063A') || inRange(unit, u'\u0641', u'\u064A')) {
        return false;
    }
    return QChar::combiningClass(unit) != 0 || inRange(unit, u'\u0610', u'\u061A') ||
           inRange(unit, u'\u064B', u'\u065F') || unit == u'\u0670' || unit == u'\u0640' ||
           inRange(unit, u'\u06D6', u'\u06ED') || unit == u'\u00AD';
}

// The letters of the Arabic text from the commonest: the rarest of a run is the one scanned for.
constexpr std::u16string_view kByFrequency =
    u"\u0627\u0644\u0646\u0645\u0648\u064A\u0647\u0631\u0628\u062A\u0643\u0639\u0641\u0642\u0633"
    u"\u062F\u0630\u062D\u062C\u062E\u0634\u0635\u0636\u0632\u062B\u0637\u063A\u0638";

std::size_t rarity(char32_t point) {
    const std::size_t at = kByFrequency.find(static_cast<char16_t>(point));
    return at == std::u16string_view::npos ? kByFrequency.size() : at;
}

}  // namespace

std::optional<LetterRun> LetterRun::of(const std::vector<std::uint32_t>& keys,
                                       const FoldedText::Rules& rules) {
    std::vector<char32_t> run;
    std::vector<char32_t> longest;
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        const char32_t point = i < keys.size() ? keys[i] & kPointMask : U' ';
        if (point <= 0xFFFF && standsBetween(static_cast<char16_t>(point))) {
            continue;
        }
        if (isArabicLetter(point) && !endsRun(point)) {
            run.push_back(point);
            continue;
        }
        if (run.size() > longest.size()) {
            longest = run;
        }
        run.clear();
    }
    if (longest.empty()) {
        return std::nullopt;
    }
    // Each letter as the units of the Arabic block that the search text's rules read as it.
    LetterRun found;
    found.letters_.resize(longest.size());
    FoldedText reading;
    for (char16_t unit = u'\u0621'; unit <= u'\u06FF'; ++unit) {
        reading.read(QStringView(&unit, 1), rules);
        if (reading.keys().size() != 1) {
            continue;
        }
        const char32_t point = reading.keys().front() & kPointMask;
        for (std::size_t letter = 0; letter < longest.size(); ++letter) {
            if (longest[letter] == point) {
                found.letters_[letter].push_back(unit);
            }
        }
    }
    for (std::size_t letter = 0; letter < longest.size(); ++letter) {
        if (found.letters_[letter].empty()) {
            return std::nullopt;  // a letter no unit reads as alone: nothing to tell by
        }
        if (rarity(longest[letter]) > rarity(longest[found.anchor_])) {
            found.anchor_ = letter;
        }
    }
    return found;
}

bool LetterRun::isLetter(std::size_t letter, char16_t unit) const {
    const std::vector<char16_t>& units = letters_[letter];
    return std::find(units.cbegin(), units.cend(), unit) != units.cend();
}

// Whether the letters before the anchor at `at` and after it stand around it.
bool LetterRun::standsAround(QStringView text, qsizetype at) const {
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    const auto skippable = [&](qsizetype i) {
        return standsBetween(units[i]) ||
               (units[i] == u' ' && i > 0 && FoldedText::isSignWithSpace(units[i - 1]));
    };
    qsizetype back = at;
    for (std::size_t letter = anchor_; letter-- > 0;) {
        do {
            --back;
        } while (back >= 0 && skippable(back));
        if (back < 0 || !isLetter(letter, units[back])) {
            return false;
        }
    }
    qsizetype ahead = at;
    for (std::size_t letter = anchor_ + 1; letter < letters_.size(); ++letter) {
        do {
            ++ahead;
        } while (ahead < size && skippable(ahead));
        if (ahead == size || !isLetter(letter, units[ahead])) {
            return false;
        }
    }
    return true;
}

bool LetterRun::standsIn(QStringView text) const {
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    const std::vector<char16_t>& anchors = letters_[anchor_];
    const auto isAnchor = [&](char16_t unit) {
        return std::find(anchors.cbegin(), anchors.cend(), unit) != anchors.cend();
    };
    qsizetype at = 0;
    while (at < size) {
        // Eight places at a time to the next that holds the rarest letter.
        for (; at + kLanes <= size; at += kLanes) {
            const Lanes lanes = load(units + at);
            Mask places = lanes == static_cast<std::uint16_t>(anchors.front());
            for (std::size_t i = 1; i < anchors.size(); ++i) {
                places |= lanes == static_cast<std::uint16_t>(anchors[i]);
            }
            if (const qsizetype lane = firstLane(places); lane < kLanes) {
                at += lane;
                break;
            }
        }
        for (; at < size && !isAnchor(units[at]); ++at) {
        }
        if (at == size) {
            return false;
        }
        if (standsAround(text, at)) {
            return true;
        }
        ++at;
    }
    return false;
}

}  // namespace text
