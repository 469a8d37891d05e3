// SPDX-License-Identifier: GPL-3.0-or-later
#include "FoldedText.h"

#include "SimplifiedChinese.h"
#include "Text.h"

#include <QChar>
#include <QHash>
#include <QString>

#include <algorithm>
#include <bit>

namespace text {

namespace {

constexpr int kFlagShift = 21;
constexpr std::uint32_t kPointMask = (1U << kFlagShift) - 1;

constexpr char32_t kDaggerAlef = U'\u0670';
constexpr std::size_t kFewUnits = 8;

bool inRange(char32_t point, char32_t first, char32_t last) {
    return point >= first && point <= last;
}

// The madda and the hamzas above and below, each a bit of the key of the letter they stand on.
std::uint32_t hamzaBit(char32_t point) {
    return inRange(point, U'\u0653', U'\u0655') ? 1U << (point - U'\u0653') : 0;
}

bool isArabicMark(char32_t point) {
    return (inRange(point, U'\u0610', U'\u061A') || inRange(point, U'\u064B', U'\u065F') ||
            inRange(point, U'\u06D6', U'\u06ED') || point == U'\u0640') &&
           hamzaBit(point) == 0;
}

// What a unit is to the reading, worked out once for each.
enum Trait : std::uint8_t {
    // Begins a letter of its own: a starter that is none of the marks.
    kBeginsLetter = 1,
    // What the comparison skips when the search text holds none: the Arabic marks and tatweel and
    // the soft hyphen anywhere, the combining diacritical marks on a Latin letter.
    kMark = 2,
    kMarkOnLatin = 4,
    kLatin = 8,
};

// A unit of the letter being read as it waits among the keys: its code point, its combining class
// and the traits the closing of the letter reads.
constexpr int kClassShift = 21;
constexpr int kTraitShift = 29;
constexpr std::uint8_t kLetterTraits = kBeginsLetter | kMark | kMarkOnLatin;

std::uint32_t packed(const FoldedText::Unit& unit) {
    return unit.point | std::uint32_t{unit.combiningClass} << kClassShift |
           std::uint32_t{static_cast<std::uint8_t>(unit.traits & kLetterTraits)} << kTraitShift;
}

char32_t pointOf(std::uint32_t unit) {
    return unit & kPointMask;
}

int classOf(std::uint32_t unit) {
    return static_cast<int>(unit >> kClassShift & 0xFF);
}

std::uint32_t traitsOf(std::uint32_t unit) {
    return unit >> kTraitShift;
}

// A letter's start, and above it the length of the character it ends with.
constexpr int kLengthShift = 30;
constexpr std::uint32_t kStartMask = (1U << kLengthShift) - 1;
static_assert(FoldedText::kMaxLength - 1 <= kStartMask);

FoldedText::Unit unitOf(char32_t point) {
    const auto combiningClass = static_cast<std::uint8_t>(QChar::combiningClass(point));
    const bool mark = isArabicMark(point) || point == U'\u00AD';
    std::uint8_t traits = 0;
    if (combiningClass == 0 && !mark && hamzaBit(point) == 0) {
        traits |= kBeginsLetter;
    }
    if (QChar::script(point) == QChar::Script_Latin) {
        traits |= kLatin;
    }
    if (mark) {
        traits |= kMark;
    }
    if (inRange(point, U'\u0300', U'\u036F')) {
        traits |= kMarkOnLatin;
    }
    return {point, combiningClass, traits};
}

// One form of what is written, or typed, in more than one: the apostrophes, the double quotes, the
// letters of the Persian and Urdu keyboards that Arabic writes otherwise, the Arabic-Indic digits
// and traditional Chinese characters.
char32_t oneForm(char32_t point) {
    if (const char32_t digit = asciiDigit(point); digit != point) {
        return digit;
    }
    switch (point) {
        case U'\u2018':
        case U'\u2019':
        case U'\u02BC':
            return U'\'';
        case U'\u201C':
        case U'\u201D':
        case U'\u201E':
            return U'"';
        case U'\u06CC':
            return U'\u064A';
        case U'\u06A9':
            return U'\u0643';
        case U'\u06C1':
        case U'\u06D5':
            return U'\u0647';
        case U'\u06C3':
            return U'\u0629';
        default:
            return simplifiedChinese(point);
    }
}

// The letters whose dot or diaeresis their readers do not take for a mark, which the search text
// would then hold: the Turkish capital I with a dot, whose small letter is i, and the Russian ё,
// which texts write е.
char32_t plainLetter(char32_t point) {
    switch (point) {
        case U'\u0130':
            return U'i';
        case U'\u0401':
        case U'\u0451':
            return U'\u0435';
        default:
            return point;
    }
}

// NFD, case folding and NFD again of one code point. A Hangul syllable stays whole: its letters
// are no combining characters, so nothing would put them back together. Half a surrogate pair
// stays itself, unlike in Qt's conversions.
std::vector<FoldedText::Unit> computedExpansion(char32_t point) {
    if (inRange(point, U'\uAC00', U'\uD7A3') || QChar::isSurrogate(point)) {
        return {unitOf(point)};
    }
    // A capital I is read by the rules, which pair it with ı or with i (letterForm).
    if (point == U'I') {
        return {unitOf(point)};
    }
    const char32_t plain = plainLetter(point);
    const QString folded = QString::fromUcs4(&plain, 1)
                               .normalized(QString::NormalizationForm_D)
                               .toCaseFolded()
                               .normalized(QString::NormalizationForm_D);
    const QList<uint> points = folded.toUcs4();
    std::vector<FoldedText::Unit> units;
    units.reserve(static_cast<std::size_t>(points.size()));
    for (const char32_t each : points) {
        // The ligatures œ and æ (Œ and Æ fold to them) are the two letters most type instead.
        if (each == U'\u0153' || each == U'\u00E6') {
            units.push_back(unitOf(each == U'\u0153' ? U'o' : U'a'));
            units.push_back(unitOf(U'e'));
        } else {
            units.push_back(unitOf(oneForm(each)));
        }
    }
    return units;
}

// The expansions of the first plane, worked out once each as the texts meet them: Qt's
// normalisation of one character costs far more than the rest of its reading.
class Expansions {
public:
    std::pair<const FoldedText::Unit*, qsizetype> of(char32_t point) {
        if (point > 0xFFFF) {
            scratch_ = computedExpansion(point);
            return {scratch_.data(), static_cast<qsizetype>(scratch_.size())};
        }
        std::uint32_t& entry = index_[point];
        if (entry == 0) {
            const std::vector<FoldedText::Unit> units = computedExpansion(point);
            entry = static_cast<std::uint32_t>(pool_.size() << 4 | units.size());
            pool_.insert(pool_.end(), units.begin(), units.end());
        }
        return {pool_.data() + (entry >> 4), entry & 0xF};
    }

private:
    std::vector<std::uint32_t> index_ = std::vector<std::uint32_t>(0x10000, 0);
    std::vector<FoldedText::Unit> pool_;
    std::vector<FoldedText::Unit> scratch_;
};

// The program reads texts on one thread only.
Expansions& expansions() {
    static Expansions table;
    return table;
}

// The letter that base and a combining character make together as NFC makes it, 0 when none.
char32_t composed(char32_t base, char32_t combining) {
    static QHash<quint64, char32_t> known;
    const quint64 pair = quint64{base} << 32 | combining;
    const auto found = known.constFind(pair);
    if (found != known.cend()) {
        return *found;
    }
    const char32_t points[] = {base, combining};
    const QList<uint> nfc =
        QString::fromUcs4(points, 2).normalized(QString::NormalizationForm_C).toUcs4();
    const char32_t result = nfc.size() == 1 ? plainLetter(nfc.front()) : 0;
    known.insert(pair, result);
    return result;
}

char32_t letterForm(char32_t point, const FoldedText::Rules& rules) {
    switch (point) {
        case U'\u0671':
            return rules.keepsWasla ? point : FoldedText::kAlef;
        case U'\u0649':
            return rules.keepsMaksura ? point : U'\u064A';
        case U'\u0629':
            return rules.keepsMarbuta ? point : U'\u0647';
        case U'\u06D2':
            return rules.keepsBarree ? point : U'\u064A';
        case U'\u0131':
            return rules.dotless == FoldedText::Dotless::AsI ? U'i' : point;
        // Only a capital I with nothing on it reaches here as itself (see computedExpansion); read
        // ByText, it waits for the end of the text.
        case U'I':
            return rules.dotless == FoldedText::Dotless::Paired ? U'\u0131'
                   : rules.dotless == FoldedText::Dotless::AsI  ? U'i'
                                                                : point;
        default:
            return point;
    }
}

std::uint32_t hamzasKept(char32_t letter, const FoldedText::Rules& rules) {
    return rules.keepsAllHamzas ? ~0U : rules.hamzasKept.value(letter, 0);
}

}  // namespace

// Once a letter: inline, as the reading of most letters is little more.
inline void FoldedText::addLetter(std::size_t firstKey, qsizetype characterLength) {
    letters_.push_back(static_cast<std::uint32_t>(letterStart_) |
                       static_cast<std::uint32_t>(characterLength) << kLengthShift);
    if (firstKey / 64 >= firsts_.size()) [[unlikely]] {
        firsts_.resize(firstKey / 64 + 1, 0);
    }
    firsts_[firstKey / 64] |= std::uint64_t{1} << (firstKey % 64);
}

void FoldedText::read(QStringView text, const Rules& rules) {
    Q_ASSERT(text.size() <= kMaxLength);
    keys_.clear();
    letter_ = 0;
    letters_.clear();
    // Room for a bit a unit, as nearly every text reads as no more keys than units.
    firsts_.assign(static_cast<std::size_t>(text.size()) / 64 + 1, 0);
    onlyDropped_.clear();
    onlyAsAlef_.clear();
    size_ = text.size();
    skipsSpace_ = false;
    heldMark_ = false;
    heldDagger_ = false;
    Expansions& table = expansions();
    const qsizetype size = text.size();
    keys_.reserve(static_cast<std::size_t>(size));
    for (qsizetype i = 0; i < size;) {
        const qsizetype start = i;
        char32_t point = text[i++].unicode();
        if (QChar::isHighSurrogate(point) && i < size && text[i].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(static_cast<char16_t>(point), text[i++].unicode());
        }
        if (skipsSpace_) {
            skipsSpace_ = false;
            if (point == U' ') {
                continue;
            }
        }
        const auto [units, length] = table.of(point);
        if (length == 1 && (units->traits & kBeginsLetter) != 0 && keys_.size() == letter_ + 1 &&
            (traitsOf(keys_.back()) & kBeginsLetter) != 0) {
            // A letter after a letter alone, as most are: the last one's key at once, as
            // closeLetter() would give it, and this one begun in its place.
            keys_.back() = letterForm(pointOf(keys_.back()), rules);
            addLetter(letter_, 0);
            letter_ = keys_.size();
            keys_.push_back(packed(*units));
            letterStart_ = start;
            letterOnLatin_ = (units->traits & kLatin) != 0;
        } else {
            for (qsizetype k = 0; k < length; ++k) {
                add(units[k], start, i, rules);
            }
        }
        skipsSpace_ = isSignWithSpace(point) && !rules.keepsMarks;
    }
    closeLetter(rules);
    if (rules.dotless == Dotless::ByText) {
        pairCapitalI();
    }
    firsts_.resize((keys_.size() + 63) / 64, 0);
    if (rules.dagger == Dagger::Both) {
        onlyDropped_.resize(firsts_.size(), 0);
        onlyAsAlef_.resize(firsts_.size(), 0);
    }
    lettersBefore_.resize(firsts_.size());
    std::uint32_t before = 0;
    for (std::size_t word = 0; word < firsts_.size(); ++word) {
        lettersBefore_[word] = before;
        before += static_cast<std::uint32_t>(std::popcount(firsts_[word]));
    }
}

// The keys of the capital I alone of a text read ByText, left as I: ı where the text holds one.
void FoldedText::pairCapitalI() {
    const auto isPoint = [](char32_t point) {
        return [point](std::uint32_t key) { return (key & kPointMask) == point; };
    };
    const char32_t capital =
        std::any_of(keys_.cbegin(), keys_.cend(), isPoint(U'\u0131')) ? U'\u0131' : U'i';
    std::replace_if(keys_.begin(), keys_.end(), isPoint(U'I'), capital);
}

void FoldedText::release() {
    // Assigning {} would keep the capacity.
    keys_ = std::vector<std::uint32_t>();
    letters_ = std::vector<std::uint32_t>();
    firsts_ = std::vector<std::uint64_t>();
    lettersBefore_ = std::vector<std::uint32_t>();
    onlyDropped_ = std::vector<std::uint64_t>();
    onlyAsAlef_ = std::vector<std::uint64_t>();
    letterCopy_ = std::vector<std::uint32_t>();
    letterKeys_ = std::vector<std::uint32_t>();
    letter_ = 0;
}

std::size_t FoldedText::letterOf(std::size_t key) const {
    const std::uint64_t upTo = ~std::uint64_t{0} >> (63 - key % 64);
    return lettersBefore_[key / 64] +
           static_cast<std::size_t>(std::popcount(firsts_[key / 64] & upTo)) - 1;
}

qsizetype FoldedText::start(std::size_t key) const {
    return letters_[letterOf(key)] & kStartMask;
}

qsizetype FoldedText::end(std::size_t key) const {
    const std::size_t letter = letterOf(key);
    if (const std::uint32_t length = letters_[letter] >> kLengthShift; length != 0) {
        return (letters_[letter] & kStartMask) + length;
    }
    return letter + 1 < letters_.size() ? letters_[letter + 1] & kStartMask : size_;
}

void FoldedText::add(const Unit& unit, qsizetype start, qsizetype end, const Rules& rules) {
    const bool reading = keys_.size() > letter_;
    // A mark skipped on the letter at hand only widens its stretch, which ends where the next
    // letter begins: nearly every letter of the Arabic text carries one or two.
    if (!rules.keepsMarks && (unit.traits & kMark) != 0 && reading) {
        heldMark_ = true;
        return;
    }
    // A kept mark that is a starter (tatweel, the signs) stands as a letter of its own.
    if ((unit.traits & kBeginsLetter) != 0 || (rules.keepsMarks && unit.combiningClass == 0)) {
        // A character that folds into two letters ("ᾏ" into "ἇι") gives the first the whole
        // character for its stretch, which would otherwise be empty.
        closeLetter(rules, reading && letterStart_ == start ? end - start : 0);
        letterStart_ = start;
        letterOnLatin_ = (unit.traits & kLatin) != 0;
    } else if (!reading) {
        letterStart_ = start;
        letterOnLatin_ = false;
    }
    keys_.push_back(packed(unit));
}

// Reads the letter's units into its keys, in canonical order.
void FoldedText::closeLetter(const Rules& rules, qsizetype characterLength) {
    const std::size_t first = letter_;
    const std::size_t count = keys_.size() - first;
    if (count == 0) {
        return;
    }
    std::uint32_t* const units = keys_.data() + first;
    // A letter alone, as most are once their skipped marks are left out, is its own key.
    if (count == 1 && (traitsOf(units[0]) & kBeginsLetter) != 0) {
        units[0] = letterForm(pointOf(units[0]), rules);
        addLetter(first, characterLength);
        letter_ = keys_.size();
        return;
    }
    // Canonical order: by insertion where, as nearly always, a letter carries few units; a long
    // run of marks is nearly always in order already.
    const auto byClass = [](std::uint32_t a, std::uint32_t b) { return classOf(a) < classOf(b); };
    if (count > kFewUnits) {
        if (!std::is_sorted(units + 1, units + count, byClass)) {
            std::stable_sort(units + 1, units + count, byClass);
        }
    } else {
        for (std::size_t i = 2; i < count; ++i) {
            for (std::size_t k = i; k > 1 && byClass(units[k], units[k - 1]); --k) {
                std::swap(units[k - 1], units[k]);
            }
        }
    }
    const bool both = rules.dagger == Dagger::Both &&
                      std::any_of(units, units + count,
                                  [](std::uint32_t unit) { return pointOf(unit) == kDaggerAlef; });
    if (!both) {
        keys_.resize(first + readLetter(units, count, units, rules, rules.dagger));
    } else {
        // Read as alefs in place, and dropped from a copy of the units.
        letterCopy_.assign(units, units + count);
        keys_.resize(first + readLetter(units, count, units, rules, Dagger::AsAlef));
        letterKeys_.resize(count);
        letterKeys_.resize(
            readLetter(letterCopy_.data(), count, letterKeys_.data(), rules, Dagger::Dropped));
        markReadings(first, (traitsOf(letterCopy_.front()) & kBeginsLetter) != 0);
    }
    if (keys_.size() > first) {
        addLetter(first, characterLength);
    }
    letter_ = keys_.size();
}

// The keys read as alefs stand from first on, those read dropped in letterKeys_. Where the first
// are the second with alefs put in, they alone stay, the alefs marked as that reading's; otherwise
// both stay, the dropped first, each key marked as its reading's.
void FoldedText::markReadings(std::size_t first, bool startsWithLetter) {
    const std::size_t end = keys_.size();
    // A letter's alef after its first key is a dagger alef, as is its first where no letter
    // begins it.
    const auto daggerAlef = [&](std::size_t key) {
        return (keys_[key] & kPointMask) == kAlef && (key > first || !startsWithLetter);
    };
    std::size_t matched = 0;
    bool same = true;
    for (std::size_t key = first; key < end && same; ++key) {
        if (!daggerAlef(key)) {
            same = matched < letterKeys_.size() && letterKeys_[matched++] == keys_[key];
        }
    }
    same = same && matched == letterKeys_.size();
    const auto mark = [](std::vector<std::uint64_t>& bits, std::size_t key) {
        if (bits.size() <= key / 64) {
            bits.resize(key / 64 + 1, 0);
        }
        bits[key / 64] |= std::uint64_t{1} << (key % 64);
    };
    if (same) {
        for (std::size_t key = first; key < end; ++key) {
            if (daggerAlef(key)) {
                mark(onlyAsAlef_, key);
            }
        }
        return;
    }
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(first), letterKeys_.cbegin(),
                 letterKeys_.cend());
    for (std::size_t key = first; key < keys_.size(); ++key) {
        mark(key < first + letterKeys_.size() ? onlyDropped_ : onlyAsAlef_, key);
    }
}

// Reads count units, in canonical order, into keys, which may be where they are: each unit gives at
// most one key. Gives how many keys it wrote.
std::size_t FoldedText::readLetter(const std::uint32_t* units, std::size_t count,
                                   std::uint32_t* keys, const Rules& rules, Dagger dagger) {
    std::size_t next = 0;
    std::size_t carrier = 0;  // the key the madda and hamzas go onto
    bool carried = false;
    int blocking = -1;  // the class of the last combining character left apart
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t unit = units[i];
        const char32_t point = pointOf(unit);
        const int combiningClass = classOf(unit);
        if ((traitsOf(unit) & (letterOnLatin_ ? kMarkOnLatin | kMark : kMark)) != 0) {
            heldMark_ = true;
            if (rules.keepsMarks) {
                keys[next++] = point;
            }
        } else if (const std::uint32_t bit = hamzaBit(point); bit != 0 && carried) {
            keys[carrier] |= bit << kFlagShift;
        } else if (point == kDaggerAlef) {
            heldDagger_ = true;
            if (dagger == Dagger::Kept) {
                keys[next++] = point;
            } else if (dagger == Dagger::AsAlef) {
                carrier = next;
                carried = true;
                keys[next++] = kAlef;
            }
        } else if (i == 0 || combiningClass == 0) {
            carrier = next;
            carried = true;
            blocking = -1;
            // A capital I that carries a combining character is none of Turkish's: it reads as
            // the same letter written whole does.
            keys[next++] = letterForm(point == U'I' ? U'i' : point, rules);
        } else if (const char32_t letter = carried && blocking < combiningClass
                                               ? composed(keys[carrier] & kPointMask, point)
                                               : 0;
                   letter != 0) {
            keys[carrier] = (keys[carrier] & ~kPointMask) | letter;
        } else {
            blocking = combiningClass;
            keys[next++] = point;
        }
    }
    if (!rules.keepsAllHamzas) {
        for (std::size_t k = 0; k < next; ++k) {
            if (const std::uint32_t bits = keys[k] >> kFlagShift; bits != 0) {
                keys[k] = (keys[k] & kPointMask) | (bits & hamzasKept(keys[k] & kPointMask, rules))
                                                       << kFlagShift;
            }
        }
    }
    return next;
}

bool FoldedText::isSignWithSpace(char32_t point) {
    return point == U'\u06DD' || point == U'\u06DE' || point == U'\u06E9';
}

FoldedText::AloneReading FoldedText::readAlone(char16_t unit, const Rules& rules) {
    const char32_t point = unit;
    // A capital I pairs with ı only with nothing on it, which the units after it tell.
    if (QChar::isSurrogate(point) || !readsAlone(rules) ||
        (point == U'I' && rules.dotless == Dotless::Paired)) {
        return {Alone::Context, 0};
    }
    if (point == kDaggerAlef) {
        if (rules.dagger == Dagger::Kept) {
            return {Alone::Mark, point, static_cast<std::uint8_t>(QChar::combiningClass(point))};
        }
        return {Alone::Dagger, kAlef};
    }
    // Marks skipped, every madda and hamza stands on a letter.
    if (hamzaBit(point) != 0) {
        if (!rules.keepsMarks) {
            return {Alone::Skipped, 0};
        }
        return {Alone::Hamza, point, static_cast<std::uint8_t>(QChar::combiningClass(point))};
    }
    const auto [units, length] = expansions().of(point);
    const bool mark = length == 1 && (units->traits & kMark) != 0;
    if (mark && !rules.keepsMarks) {
        return {isSignWithSpace(point) ? Alone::SkippedWithSpace : Alone::Skipped, 0};
    }
    // A mark kept that is no starter is its letter's key after those of the marks before it of a
    // class no higher; a starter, such as the tatweel, is a letter of its own.
    if (mark && units->combiningClass != 0) {
        return {Alone::Mark, units->point, units->combiningClass};
    }
    if (length == 0 || ((units->traits & kBeginsLetter) == 0 && !mark)) {
        return {Alone::Context, 0};
    }
    // A letter that reads as one key on its own reads so before a letter or a mark.
    FoldedText alone;
    alone.read(QStringView(&unit, 1), rules);
    if (alone.keys_.size() == 1 && !alone.heldDagger_) {
        return {mark ? Alone::MarkLetter : Alone::Key, alone.keys_.front()};
    }
    return {Alone::Context, 0};
}

bool FoldedText::readsAlone(const Rules& rules) {
    return !rules.keepsAllHamzas && rules.hamzasKept.isEmpty() &&
           (rules.dagger == Dagger::Dropped || rules.dagger == Dagger::Kept);
}

FoldedText::Rules FoldedText::rulesForSearched() const {
    Rules rules;
    rules.keepsMarks = heldMark_;
    const auto holds = [this](char32_t point) {
        return std::any_of(keys_.cbegin(), keys_.cend(),
                           [point](std::uint32_t key) { return (key & kPointMask) == point; });
    };
    rules.keepsWasla = holds(U'\u0671');
    rules.keepsMaksura = holds(U'\u0649');
    rules.keepsMarbuta = holds(U'\u0629');
    rules.keepsBarree = holds(U'\u06D2');
    rules.dotless = holds(U'\u0131') ? Dotless::Paired : Dotless::AsI;
    rules.dagger = heldDagger_ ? Dagger::Kept : Dagger::Dropped;
    rules.keepsAllHamzas = false;
    for (const std::uint32_t key : keys_) {
        if (const std::uint32_t bits = key >> kFlagShift; bits != 0) {
            rules.hamzasKept[key & kPointMask] |= bits;
        }
    }
    return rules;
}

}  // namespace text
