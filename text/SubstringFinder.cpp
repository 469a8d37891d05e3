// SPDX-License-Identifier: GPL-3.0-or-later
#include "SubstringFinder.h"

#include "EverydaySpelling.h"
#include "Lanes.h"
#include "LetterRun.h"
#include "VectorLoopGuard.h"

#include <QChar>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <limits>

namespace text {

namespace {

constexpr char16_t kDaggerAlef = u'\u0670';

// The buffers of a reading are kept, for the next text, up to a text this long: far above a verse.
constexpr qsizetype kKeptLength = qsizetype{1} << 20;

// Ends at the first unit beyond ASCII: a text of another script is told at once.
bool isAscii(QStringView s) {
    const char16_t* units = s.utf16();
    qsizetype at = 0;
    for (; at + kLanes <= s.size(); at += kLanes) {
        if (any(load(units + at) >= std::uint16_t{0x80})) {
            return false;
        }
    }
    return std::all_of(units + at, units + s.size(), [](char16_t unit) { return unit < 0x80; });
}

// The lanes that hold unit, which is folded when case is ignored.
template <bool kFoldsAscii>
Mask holds(Lanes lanes, char16_t unit) {
    const auto target = static_cast<std::uint16_t>(unit);
    if constexpr (kFoldsAscii) {
        return asciiFolded(lanes) == target;
    } else {
        return lanes == target;
    }
}

template <bool kFoldsAscii>
char16_t unitAt(const char16_t* units, qsizetype at) {
    return kFoldsAscii ? asciiFolded(units[at]) : units[at];
}

// The first place at from or after it where a hit of pattern may begin, judged by the pattern's
// first and last units, eight places at a time; size when there is none. Folding, a place that
// holds a unit beyond ASCII is given too, for the search to hand the text to the loose reading or
// to read that unit alone; with kOneKeyEach, where the units read so, such a unit may also be the
// last one's.
template <bool kFoldsAscii, bool kOneKeyEach = false>
qsizetype nextPlace(const char16_t* units, qsizetype size, qsizetype from,
                    const std::u16string& pattern) {
    const auto length = static_cast<qsizetype>(pattern.size());
    qsizetype at = from;
    for (; at + kLanes + length - 1 <= size; at += kLanes) {
        const Lanes firsts = load(units + at);
        const Lanes lasts = load(units + at + length - 1);
        Mask lastFits = holds<kFoldsAscii>(lasts, pattern.back());
        if constexpr (kOneKeyEach) {
            lastFits |= lasts >= std::uint16_t{0x80};
        }
        Mask places = holds<kFoldsAscii>(firsts, pattern.front()) & lastFits;
        if constexpr (kFoldsAscii) {
            places |= firsts >= std::uint16_t{0x80};
        }
        if (const qsizetype lane = firstLane(places); lane < kLanes) {
            return at + lane;
        }
    }
    for (; at + length <= size; ++at) {
        const qsizetype last = at + length - 1;
        if ((unitAt<kFoldsAscii>(units, at) == pattern.front() &&
             (unitAt<kFoldsAscii>(units, last) == pattern.back() ||
              (kOneKeyEach && units[last] >= 0x80))) ||
            (kFoldsAscii && units[at] >= 0x80)) {
            return at;
        }
    }
    return size;
}

// The first place at from or after it where a hit of pattern may begin in keys, judged by the
// pattern's first and last keys, eight places at a time; size when there is none.
std::size_t nextKeyPlace(const std::uint32_t* keys, std::size_t size, std::size_t from,
                         const std::vector<std::uint32_t>& pattern) {
    using KeyLanes = std::uint32_t __attribute__((vector_size(16)));
    constexpr std::size_t kKeyLanes = 4;
    const auto load = [keys](std::size_t at) {
        KeyLanes lanes;
        std::memcpy(&lanes, keys + at, sizeof lanes);
        return lanes;
    };
    const std::size_t last = pattern.size() - 1;
    std::size_t at = from;
    for (; at + 2 * kKeyLanes + last <= size; at += 2 * kKeyLanes) {
        const auto low = (load(at) == pattern.front()) & (load(at + last) == pattern.back());
        const auto high = (load(at + kKeyLanes) == pattern.front()) &
                          (load(at + kKeyLanes + last) == pattern.back());
        std::uint64_t halves[4];
        std::memcpy(halves, &low, sizeof low);
        std::memcpy(halves + 2, &high, sizeof high);
        if ((halves[0] | halves[1] | halves[2] | halves[3]) != 0) {
            break;
        }
    }
    for (; at + last < size; ++at) {
        if (keys[at] == pattern.front() && keys[at + last] == pattern.back()) {
            return at;
        }
    }
    return size;
}

// Hands take the place of the last key of each occurrence of pattern in keys[0, size), until it
// answers false. Skips to where a hit may begin whenever no partial match is open; a mismatch falls
// back on the longest partial match still open, so no key is read twice.
template <typename Take>
void searchKeys(const std::vector<std::uint32_t>& pattern, const std::vector<qsizetype>& fallback,
                const std::uint32_t* keys, std::size_t size, Take&& take) {
    const std::size_t length = pattern.size();
    std::size_t matched = 0;
    for (std::size_t at = 0; at < size;) {
        if (matched == 0) {
            at = nextKeyPlace(keys, size, at, pattern);
            if (at + length > size) {
                return;
            }
        }
        const std::uint32_t key = keys[at++];
        while (matched > 0 && key != pattern[matched]) {
            matched = static_cast<std::size_t>(fallback[matched - 1]);
        }
        if (key == pattern[matched]) {
            ++matched;
        }
        if (matched == length) {
            if (!take(at - 1)) {
                return;
            }
            matched = static_cast<std::size_t>(fallback[length - 1]);
        }
    }
}

// For each length of a partial match, the longest proper prefix of pattern that is also a suffix
// of it: where a search goes on after a mismatch without reading the text again.
template <typename Pattern>
std::vector<qsizetype> fallbacks(const Pattern& pattern) {
    std::vector<qsizetype> fallback(pattern.size(), 0);
    qsizetype matched = 0;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        while (matched > 0 && pattern[i] != pattern[static_cast<std::size_t>(matched)]) {
            matched = fallback[static_cast<std::size_t>(matched) - 1];
        }
        if (pattern[i] == pattern[static_cast<std::size_t>(matched)]) {
            ++matched;
        }
        fallback[i] = matched;
    }
    return fallback;
}

char32_t pointBefore(QStringView s, qsizetype at) {
    char32_t point = s[at - 1].unicode();
    if (QChar::isLowSurrogate(point) && at > 1 && s[at - 2].isHighSurrogate()) {
        point = QChar::surrogateToUcs4(s[at - 2], s[at - 1]);
    }
    return point;
}

char32_t pointAt(QStringView s, qsizetype at) {
    char32_t point = s[at].unicode();
    if (QChar::isHighSurrogate(point) && at + 1 < s.size() && s[at + 1].isLowSurrogate()) {
        point = QChar::surrogateToUcs4(s[at], s[at + 1]);
    }
    return point;
}

qsizetype pointLength(char32_t point) {
    return QChar::requiresSurrogates(point) ? 2 : 1;
}

// Part of the letter before it, for the whole-word test.
bool isMark(char32_t point) {
    return QChar::isMark(point) || point == U'\u0640' || point == U'\u06E5' || point == U'\u06E6' ||
           point == U'\u00AD';
}

// The whole-word test over one text. The runs of marks walked over are remembered, so that hits
// inside one long run do not walk it again each.
class WordTest {
public:
    explicit WordTest(QStringView s) : s_(s) {}

    [[nodiscard]] bool standsAlone(SubstringFinder::Hit hit) {
        const qsizetype before = letterBefore(hit.start);
        const qsizetype after = letterAfter(hit.start + hit.length);
        return (before == 0 || !QChar::isLetterOrNumber(pointBefore(s_, before))) &&
               (after == s_.size() || !QChar::isLetterOrNumber(pointAt(s_, after)));
    }

private:
    // Where the letter that the marks right before at stand on ends.
    qsizetype letterBefore(qsizetype at) {
        qsizetype end = at;
        while (end > 0 && isMark(pointBefore(s_, end))) {
            if (end > backFrom_ && end <= backTo_) {
                end = backFrom_;
                break;
            }
            end -= pointLength(pointBefore(s_, end));
        }
        backFrom_ = end;
        backTo_ = at;
        return end;
    }

    // Where the first character after at that is no mark begins.
    qsizetype letterAfter(qsizetype at) {
        qsizetype start = at;
        while (start < s_.size() && isMark(pointAt(s_, start))) {
            if (start >= aheadFrom_ && start < aheadTo_) {
                start = aheadTo_;
                break;
            }
            start += pointLength(pointAt(s_, start));
        }
        aheadFrom_ = at;
        aheadTo_ = start;
        return start;
    }

    QStringView s_;
    qsizetype backFrom_ = 0;
    qsizetype backTo_ = 0;
    qsizetype aheadFrom_ = 0;
    qsizetype aheadTo_ = 0;
};

// Whether a letter or digit ends right before at, the marks before at left out.
bool letterBefore(QStringView s, qsizetype at) {
    while (at > 0 && isMark(pointBefore(s, at))) {
        at -= pointLength(pointBefore(s, at));
    }
    return at > 0 && QChar::isLetterOrNumber(pointBefore(s, at));
}

bool sameHit(const SubstringFinder::Hit& a, const SubstringFinder::Hit& b) {
    return a.start == b.start && a.length == b.length;
}

// The search of one reading's keys among those of both (FoldedText::Dagger::Both), fed its own
// alone: it keeps where the last pattern's length of them stand, so that a hit's first key is
// known when it ends.
class ReadingSearch {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    ReadingSearch(const std::vector<std::uint32_t>& pattern, const std::vector<qsizetype>& fallback)
        : pattern_(pattern), fallback_(fallback), places_(pattern.size()) {}

    // Feeds the key at place; true when a hit ends there, which begins at first().
    bool feed(std::uint32_t key, std::size_t place) {
        const std::size_t length = pattern_.size();
        places_[fed_++ % length] = place;
        while (matched_ > 0 && key != pattern_[matched_]) {
            matched_ = static_cast<std::size_t>(fallback_[matched_ - 1]);
        }
        if (key == pattern_[matched_]) {
            ++matched_;
        }
        if (matched_ < length) {
            return false;
        }
        matched_ = static_cast<std::size_t>(fallback_[length - 1]);
        return true;
    }
    [[nodiscard]] std::size_t first() const { return places_[fed_ % pattern_.size()]; }
    // The earliest place of a key fed that a later hit can begin at; kNone when it begins at a key
    // not yet fed.
    [[nodiscard]] std::size_t earliestLater() const {
        const std::size_t length = pattern_.size();
        const std::size_t from = fed_ + 1 > length ? fed_ + 1 - length : 0;
        return from < fed_ ? places_[from % length] : kNone;
    }

private:
    const std::vector<std::uint32_t>& pattern_;
    const std::vector<qsizetype>& fallback_;
    std::vector<std::size_t> places_;
    std::size_t fed_ = 0;
    std::size_t matched_ = 0;
};

bool comesBefore(const SubstringFinder::Hit& a, const SubstringFinder::Hit& b) {
    return a.start < b.start || (a.start == b.start && a.length > b.length);
}

// The runs of words of a text that the everyday reading changes, in order, merged where they
// meet, so that the hits of each come after those of the one before.
class ChangedRuns {
public:
    struct Run {
        qsizetype start;
        qsizetype end;
    };

    ChangedRuns(QStringView s, qsizetype words, bool marksCount)
        : s_(s), words_(words), marksCount_(marksCount) {}

    std::optional<Run> next() {
        if (!pending_) {
            pending_ = EverydaySpelling::nextChange(s_, resume_, words_, marksCount_);
        }
        if (!pending_) {
            return std::nullopt;
        }
        Run run{pending_->start, pending_->end};
        resume_ = pending_->wordEnd;
        pending_ = EverydaySpelling::nextChange(s_, resume_, words_, marksCount_);
        while (pending_ && pending_->start <= run.end) {
            run.end = std::max(run.end, pending_->end);
            resume_ = pending_->wordEnd;
            pending_ = EverydaySpelling::nextChange(s_, resume_, words_, marksCount_);
        }
        return run;
    }

private:
    QStringView s_;
    qsizetype words_;
    bool marksCount_;
    qsizetype resume_ = 0;
    std::optional<EverydaySpelling::Change> pending_;
};

}  // namespace

// The everyday reading: the search, in the written reading, of the runs of words its rules change,
// each read in everyday spelling, and their hits marked on the letters the runs stand for.
struct SubstringFinder::Everyday {
    SubstringFinder written;
    qsizetype words;  // the spaces of the search text, which a hit holds as many of
    bool marksCount;
    // What a verse must hold for its everyday reading to, where the search text tells.
    std::optional<LetterRun> letters;
    EverydaySpelling spelling;
    std::vector<Hit> hits;

    // Where the first hit of a run starts, -1 for none: the written reading's own first hit.
    qsizetype firstHit(QStringView s, ChangedRuns::Run run) {
        spelling.read(s.sliced(run.start, run.end - run.start));
        const qsizetype first = written.position(spelling.text());
        return first > 0 ? run.start + spelling.start(first - 1) : -1;
    }

    void readRun(QStringView s, ChangedRuns::Run run) {
        hits.clear();
        spelling.read(s.sliced(run.start, run.end - run.start));
        written.eachHit(spelling.text(), [&](Hit hit) {
            const qsizetype start = run.start + spelling.start(hit.start);
            // The run begins at a space: what stands before it is outside.
            if (start == run.start && written.extent_ == Extent::WholeWord &&
                letterBefore(s, start)) {
                return;
            }
            hits.push_back({start, run.start + spelling.end(hit.start + hit.length - 1) - start});
        });
        std::sort(hits.begin(), hits.end(), comesBefore);
        hits.erase(std::unique(hits.begin(), hits.end(), sameHit), hits.end());
    }
};

SubstringFinder::SubstringFinder(const QString& what, Compare compare, Extent extent,
                                 Readings readings)
    : what_(what), compare_(compare), extent_(extent) {
    if (compare_ == Compare::Binary) {
        units_ = what_.toStdU16String();
    } else {
        FoldedText folded;
        folded.read(what_, FoldedText::Rules());
        keys_ = folded.keys();
        keyFallback_ = fallbacks(keys_);
        rules_ = folded.rulesForSearched();
        asciiKeys_ =
            std::all_of(keys_.cbegin(), keys_.cend(), [](std::uint32_t key) { return key < 0x80; });
        if (asciiKeys_) {
            units_.assign(keys_.cbegin(), keys_.cend());
        }
        // An ASCII search text too: a text beyond ASCII, of accented letters or of another
        // script, is read unit by unit where it can be.
        if (!keys_.empty() && extent_ == Extent::Anywhere && FoldedText::readsAlone(rules_)) {
            byUnits_.emplace(rules_);
            keysHoldAlef_ =
                std::find(keys_.cbegin(), keys_.cend(), FoldedText::kAlef) != keys_.cend();
        }
    }
    unitFallback_ = fallbacks(units_);
    // The everyday reading is of the Arabic script, for a search text in it: what its rules write
    // is Arabic letters and the vocative's space, which a search text of spaces alone may meet.
    if (readings == Readings::WrittenAndEveryday && compare_ == Compare::Text &&
        meetsEveryday(what_)) {
        const qsizetype spaces = std::count_if(keys_.cbegin(), keys_.cend(), [](std::uint32_t key) {
            return (key & 0x1FFFFF) == u' ';  // a hamza after a space rides on its key
        });
        findKeyRun();
        everyday_ = std::make_shared<Everyday>(
            Everyday{SubstringFinder(what, compare, extent, Readings::Written),
                     spaces,
                     rules_.keepsMarks,
                     LetterRun::of(keys_, rules_),
                     {},
                     {}});
    }
}

// A cheaper test than the letter run's where the search text is typed without marks, maddas or
// hamzas and the verse is read by units: the rules write alefs, yehs and the vocative's space, and
// drop nothing but what stands beside what they write or what the reading skips anyway, so a run
// of the search text's keys without those three stands in the written reading (its dagger alefs
// dropped) of a verse whose everyday reading holds the search text.
void SubstringFinder::findKeyRun() {
    if (rules_.keepsMarks || !rules_.hamzasKept.isEmpty()) {
        return;
    }
    std::size_t begin = 0;
    for (std::size_t end = 0; end <= keys_.size(); ++end) {
        const std::uint32_t point = end < keys_.size() ? keys_[end] & 0x1FFFFF : u' ';
        if (point == FoldedText::kAlef || point == u'\u064A' || point == u' ') {
            if (end - begin > keyRun_.size()) {
                keyRun_.assign(keys_.cbegin() + std::ptrdiff_t(begin),
                               keys_.cbegin() + std::ptrdiff_t(end));
            }
            begin = end + 1;
        }
    }
    keyRunFallback_ = fallbacks(keyRun_);
}

bool SubstringFinder::everydayMayFind(QStringView s) const {
    if (!everyday_ || what_.isEmpty() || isAscii(s)) {
        return false;
    }
    switch (keyRunSeen_) {
        case KeyRun::Missing:
            return false;
        case KeyRun::Held:
            return true;
        case KeyRun::Untold:
            break;
    }
    return !everyday_->letters || everyday_->letters->standsIn(s);
}

bool SubstringFinder::meetsEveryday(QStringView what) {
    return std::any_of(what.cbegin(), what.cend(),
                       [](QChar c) { return c >= u'\u0600' && c <= u'\u06FF'; }) ||
           (!what.isEmpty() &&
            std::all_of(what.cbegin(), what.cend(), [](QChar c) { return c == u' '; }));
}

qsizetype SubstringFinder::position(QStringView s, qsizetype start) const {
    const qsizetype first = writtenPosition(s, start);
    if (!everydayMayFind(s)) {
        return first;
    }
    const qsizetype everyday = everydayPosition(s, start, first > 0 ? first - 1 : s.size());
    return everyday > 0 ? everyday : first;
}

bool SubstringFinder::holds(QStringView s) const {
    return writtenPosition(s, 1) > 0 ||
           (everydayMayFind(s) && everydayPosition(s, 1, s.size()) > 0);
}

// The first everyday hit from start on that starts before `before`.
qsizetype SubstringFinder::everydayPosition(QStringView s, qsizetype start,
                                            qsizetype before) const {
    const qsizetype from = start - 1;
    ChangedRuns runs(s, everyday_->words, everyday_->marksCount);
    for (std::optional<ChangedRuns::Run> run = runs.next(); run && run->start < before;
         run = runs.next()) {
        if (run->end <= from) {
            continue;
        }
        if (extent_ == Extent::Anywhere && run->start >= from) {
            if (const qsizetype hit = everyday_->firstHit(s, *run); hit >= 0) {
                return hit < before ? hit + 1 : 0;
            }
            continue;
        }
        everyday_->readRun(s, *run);
        const auto hit = std::find_if(everyday_->hits.cbegin(), everyday_->hits.cend(),
                                      [from](const Hit& hit) { return hit.start >= from; });
        if (hit != everyday_->hits.cend()) {
            return hit->start < before ? hit->start + 1 : 0;
        }
    }
    return 0;
}

qsizetype SubstringFinder::writtenPosition(QStringView s, qsizetype start) const {
    guardVectorLoop();
    const auto released = qScopeGuard([&] { releaseLong(s); });
    const qsizetype from = start - 1;
    keyRunSeen_ = KeyRun::Untold;
    if (what_.isEmpty()) {
        return from <= s.size() ? start : 0;
    }
    // An ASCII search text is looked for unit by unit in an ASCII text too, without a first look
    // for a unit beyond ASCII.
    if (byUnits_ && (asciiKeys_ || !isAscii(s))) {
        if (const std::optional<qsizetype> first = firstByUnits(s, from)) {
            return *first + 1;
        }
    }
    WordTest words(s);
    qsizetype first = -1;
    forEachOccurrence(s, true, [&](Hit hit) {
        if (hit.start < from || (extent_ == Extent::WholeWord && !words.standsAlone(hit))) {
            return true;
        }
        first = first < 0 ? hit.start : std::min(first, hit.start);
        return false;
    });
    return first + 1;
}

QList<SubstringFinder::Hit> SubstringFinder::hits(QStringView s) const {
    QList<Hit> found;
    eachHit(s, [&found](Hit hit) { found.append(hit); });
    return found;
}

void SubstringFinder::eachHit(QStringView s, const std::function<void(Hit)>& take) const {
    if (!everyday_ || what_.isEmpty() || isAscii(s)) {
        writtenHits(s, take);
        return;
    }
    // The written reading's hits, each after the everyday ones that come before it, those of a run
    // read once the written hits reach it. An everyday hit that starts where a written one does
    // holds the same letters, read another way: the written one stands for both.
    ChangedRuns runs(s, everyday_->words, everyday_->marksCount);
    std::optional<ChangedRuns::Run> run = runs.next();
    std::vector<Hit> held;
    std::size_t next = 0;
    qsizetype writtenStart = -1;
    const auto handBefore = [&](const Hit* written) {
        for (;;) {
            while (next == held.size() && run && (!written || run->start <= written->start)) {
                everyday_->readRun(s, *run);
                held.swap(everyday_->hits);
                next = 0;
                run = runs.next();
            }
            if (next == held.size() || (written && held[next].start >= written->start)) {
                return;
            }
            if (held[next].start != writtenStart) {
                take(held[next]);
            }
            ++next;
        }
    };
    writtenHits(s, [&](Hit hit) {
        handBefore(&hit);
        writtenStart = hit.start;
        take(hit);
    });
    handBefore(nullptr);
}

void SubstringFinder::writtenHits(QStringView s, const std::function<void(Hit)>& take) const {
    guardVectorLoop();
    const auto released = qScopeGuard([&] { releaseLong(s); });
    if (what_.isEmpty()) {
        return;
    }
    WordTest words(s);
    const auto takeStanding = [&](Hit hit) {
        if (extent_ == Extent::Anywhere || words.standsAlone(hit)) {
            take(hit);
        }
    };
    // The two readings of a text with dagger alefs are searched at once, their hits put in order.
    if (compare_ == Compare::Text && rules_.dagger == FoldedText::Dagger::Dropped &&
        s.contains(QChar(kDaggerAlef))) {
        if (!keys_.empty()) {
            bothReadings(s, takeStanding);
        }
        return;
    }
    // One letter read as several keys can hold one hit twice, one after the other.
    std::optional<Hit> last;
    [[maybe_unused]] const bool unordered = forEachOccurrence(s, false, [&](Hit hit) {
        if (!last || !sameHit(*last, hit)) {
            takeStanding(hit);
        }
        last = hit;
        return true;
    });
    Q_ASSERT(!unordered);
}

// Each reading's search hands its hits by where they end, so a hit is held until neither can hand
// one that starts before it; each reading's hits start in order, so few are held at a time.
void SubstringFinder::bothReadings(QStringView s, const std::function<void(Hit)>& take) const {
    FoldedText::Rules both = rules_;
    both.dagger = FoldedText::Dagger::Both;
    reading_.read(s, both);
    const std::vector<std::uint32_t>& keys = reading_.keys();
    ReadingSearch dropped(keys_, keyFallback_);
    ReadingSearch asAlef(keys_, keyFallback_);
    std::vector<Hit> held;
    qsizetype heldFrom = std::numeric_limits<qsizetype>::max();
    std::optional<Hit> handed;
    const auto handOn = [&](qsizetype before) {
        std::sort(held.begin(), held.end(), [](const Hit& a, const Hit& b) {
            return a.start < b.start || (a.start == b.start && a.length > b.length);
        });
        auto end = held.begin();
        for (; end != held.end() && end->start < before; ++end) {
            if (!handed || !sameHit(*handed, *end)) {
                take(*end);
                handed = *end;
            }
        }
        held.erase(held.begin(), end);
        heldFrom = held.empty() ? std::numeric_limits<qsizetype>::max() : held.front().start;
    };
    std::optional<Hit> lastDropped;
    std::optional<Hit> lastAsAlef;
    const auto hold = [&](const ReadingSearch& search, std::size_t last,
                          std::optional<Hit>& before) {
        const qsizetype start = reading_.start(search.first());
        const Hit hit{start, reading_.end(last) - start};
        if (!before || !sameHit(*before, hit)) {
            held.push_back(hit);
            heldFrom = std::min(heldFrom, start);
        }
        before = hit;
    };
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (!reading_.onlyAsAlef(key) && dropped.feed(keys[key], key)) {
            hold(dropped, key, lastDropped);
        }
        if (!reading_.onlyDropped(key) && asAlef.feed(keys[key], key)) {
            hold(asAlef, key, lastAsAlef);
        }
        if (!held.empty()) {
            const std::size_t earliest =
                std::min({dropped.earliestLater(), asAlef.earliestLater(), key + 1});
            if (earliest < keys.size() && heldFrom < reading_.start(earliest)) {
                handOn(reading_.start(earliest));
            }
        }
    }
    handOn(std::numeric_limits<qsizetype>::max());
}

void SubstringFinder::releaseLong(QStringView s) const {
    if (s.size() > kKeptLength) {
        reading_.release();
        if (byUnits_) {
            byUnits_->release();
        }
    }
}

template <typename Take>
bool SubstringFinder::forEachOccurrence(QStringView s, bool firstOnly, Take&& take) const {
    if (compare_ == Compare::Binary) {
        unitSearch<false, false>(s, take);
        return false;
    }
    // A search text that reads as nothing (U+FEFF alone, which folding drops) is found nowhere.
    if (keys_.empty()) {
        return false;
    }
    // An ASCII text reads as itself folded, so only an ASCII search text can be in it, or one with
    // a ı, which reads its capital I as ı. The first hit is known before the end of the text, at
    // the first unit beyond ASCII.
    if (asciiKeys_ ? (firstOnly || isAscii(s)) && unitSearch<true, false>(s, take)
                   : rules_.dotless != FoldedText::Dotless::Paired && isAscii(s)) {
        return false;
    }
    bool goesOn = true;
    const auto takeWhile = [&](Hit hit) { return goesOn = take(hit); };
    reading_.read(s, rules_);
    keySearch(takeWhile);
    // A first hit of one reading may come after one of the other: both are read for it.
    if ((!goesOn && !firstOnly) || !reading_.heldDagger() ||
        rules_.dagger == FoldedText::Dagger::Kept) {
        return false;
    }
    FoldedText::Rules asAlef = rules_;
    asAlef.dagger = FoldedText::Dagger::AsAlef;
    reading_.read(s, asAlef);
    keySearch(take);
    return true;
}

// Skips, eight places at a time, to where a hit may begin whenever no partial match is open; a
// mismatch falls back on the longest partial match still open, so no unit is read twice. Folding,
// gives false at a unit beyond ASCII in the text, or right after a hit, having taken no hit that it
// could change: the loose reading must search that text. With kOneKeyEach, reads such a unit as it
// reads alone and gives false only where that is not as one key of its own: keys and units then
// stand alike, and a unit changes no letter before the one it follows.
template <bool kFoldsAscii, bool kOneKeyEach, typename Take>
bool SubstringFinder::unitSearch(QStringView s, Take&& take) const {
    const auto length = static_cast<qsizetype>(units_.size());
    const qsizetype size = s.size();
    const char16_t* units = s.utf16();
    // A unit beyond ASCII read alone, 0 where it is no key of its own and U+FFFF for a key beyond
    // ASCII, which no unit of an ASCII search text matches.
    const auto readAlone = [this](char16_t unit) -> char16_t {
        if constexpr (kOneKeyEach) {
            const std::uint32_t key = byUnits_->letterKey(unit);
            if (key == UnitKeyReader::kNotALetter) {
                return 0;
            }
            return key < 0x80 ? static_cast<char16_t>(key) : u'\uFFFF';
        }
        return 0;
    };
    qsizetype matched = 0;
    for (qsizetype at = 0; at < size;) {
        if (matched == 0) {
            const qsizetype place = nextPlace<kFoldsAscii, kOneKeyEach>(units, size, at, units_);
            if (place + length > size) {
                // No place is left for a hit, but the units from at on were not all looked at.
                if constexpr (kOneKeyEach) {
                    return std::all_of(units + at, units + size, [&](char16_t unit) {
                        return unit < 0x80 || readAlone(unit) != 0;
                    });
                }
                return !kFoldsAscii || isAscii(s.sliced(at));
            }
            at = place;
        }
        char16_t unit = unitAt<kFoldsAscii>(units, at);
        if (kFoldsAscii && unit >= 0x80) {
            unit = readAlone(unit);
            if (unit == 0) {
                return false;
            }
        }
        ++at;
        while (matched > 0 && unit != units_[static_cast<std::size_t>(matched)]) {
            matched = unitFallback_[static_cast<std::size_t>(matched) - 1];
        }
        if (unit == units_[static_cast<std::size_t>(matched)]) {
            ++matched;
        }
        if (matched == length) {
            if (kFoldsAscii && at < size && units[at] >= 0x80 && readAlone(units[at]) == 0) {
                return false;
            }
            if (!take(Hit{at - length, length})) {
                return true;
            }
            matched = unitFallback_[static_cast<std::size_t>(length) - 1];
        }
    }
    return true;
}

template <typename Take>
void SubstringFinder::keySearch(Take&& take) const {
    const std::vector<std::uint32_t>& keys = reading_.keys();
    searchKeys(keys_, keyFallback_, keys.data(), keys.size(), [&](std::size_t last) {
        const qsizetype start = reading_.start(last + 1 - keys_.size());
        return take(Hit{start, reading_.end(last) - start});
    });
}

// The first hit at from or after it, -1 for none, in both readings of the dagger alef as the full
// reading takes them; none when s holds a unit whose reading hangs on what stands around it.
std::optional<qsizetype> SubstringFinder::firstByUnits(QStringView s, qsizetype from) const {
    // An ASCII search text in a text of letters alone, as a text in Latin letters mostly is,
    // is looked for unit by unit: no dagger alef can help find it.
    if (asciiKeys_) {
        qsizetype first = -1;
        if (unitSearch<true, true>(s, [&](Hit hit) {
                first = hit.start;
                return first < from;
            })) {
            return first >= from ? first : -1;
        }
    }
    if (!byUnits_->read(s)) {
        return std::nullopt;
    }
    const auto firstHit = [&](std::size_t size) {
        qsizetype first = -1;
        searchKeys(keys_, keyFallback_, byUnits_->keys(), size, [&](std::size_t last) {
            first = byUnits_->starts()[last + 1 - keys_.size()];
            return first < from;
        });
        return first >= from ? first : -1;
    };
    const qsizetype first = firstHit(byUnits_->count());
    if (!keyRun_.empty()) {
        bool seen = first >= 0;
        if (!seen) {
            searchKeys(keyRun_, keyRunFallback_, byUnits_->keys(), byUnits_->count(),
                       [&seen](std::size_t) { return !(seen = true); });
        }
        keyRunSeen_ = seen ? KeyRun::Held : KeyRun::Missing;
    }
    // Only a search text with an alef can find more where the daggers read as alefs.
    if (!keysHoldAlef_ || !byUnits_->heldDagger()) {
        return first;
    }
    if (!byUnits_->readDaggersAsAlef()) {
        return std::nullopt;
    }
    // A hit that starts before the first reading's ends among the keys that start before it and
    // the few after them.
    const std::uint32_t* const starts = byUnits_->starts();
    const std::size_t size = byUnits_->count();
    const auto before =
        first < 0
            ? size
            : static_cast<std::size_t>(std::lower_bound(starts, starts + size, first) - starts);
    const qsizetype second = firstHit(std::min(size, before + keys_.size() - 1));
    return second >= 0 && (first < 0 || second < first) ? second : first;
}

}  // namespace text
