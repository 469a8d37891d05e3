// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds SubstringFinder a search text and a text to search. The binary comparison is held to Qt's
// own exact search, and so is the text comparison where neither text goes beyond ASCII, which
// the loose reading reads as Qt does: the first position and every hit, overlapping ones too.
// Every text holds the text comparison's hits to its first position, in order, and inside the
// text searched, and to those of the written reading and of the everyday reading of the whole
// text, each once: the finder reads only the words the everyday rules change.
#include "text/EverydaySpelling.h"
#include "text/SubstringFinder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using text::Compare;
using text::SubstringFinder;

// Letters of both cases, units that fold into ASCII (KELVIN SIGN, LONG S), units sharing a low
// byte with a letter (U+0165 with "e", U+0141 with "A"), letters with and without their marks,
// Arabic letters, hamza, marks and the dagger alef, what the everyday rules read (waw, yeh,
// madda, the small yeh, more alefs, tatweels, daggers and spaces), the letters other keyboards
// and spellings write (Persian and Urdu letters, digits, a traditional Chinese character, œ, æ,
// the Turkish i's, ё), and both halves of a surrogate pair: what the finder's shortcuts and
// readings could get wrong.
constexpr char16_t kAlphabet[] =
    u"aAeEkKsS #\u212A\u017F\u0165\u0141\u00E9\u00C9\u03A3\u03C3\u0301\u0306\u0438"
    u"\u0627\u0623\u0625\u0654\u064E\u0651\u0670\u0649\u0629\u0671\u06DE\u0640\u2019'"
    u"\u0648\u0621\u06E7\u064A\u0653\u064B\u0627\u0640\u0670 "
    u"\u06CC\u06A9\u06C1\u06D5\u06C3\u06D2\u06F9\u8AAA\u0153\u00C6iI\u0130\u0131\u0451"
    u"\xD835\xDC00";

QString randomText(FuzzedDataProvider& in, std::size_t length) {
    QString text;
    const bool raw = in.ConsumeBool();
    for (std::size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) {
        const char16_t unit =
            raw ? in.ConsumeIntegral<char16_t>()
                : kAlphabet[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kAlphabet) - 2)];
        text += QChar(unit);
    }
    return text;
}

bool isAscii(const QString& s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Every place what stands at, compared afresh at each: the plain search the finder's skips and
// fallbacks must agree with.
QList<SubstringFinder::Hit> plainHits(const QString& what, const QString& searched,
                                      Qt::CaseSensitivity cs) {
    QList<SubstringFinder::Hit> hits;
    for (qsizetype at = 0; !what.isEmpty() && at + what.size() <= searched.size(); ++at) {
        if (QStringView(searched).sliced(at, what.size()).compare(what, cs) == 0) {
            hits.append({at, what.size()});
        }
    }
    return hits;
}

// The hits of the written reading and, for a search text with a unit of the Arabic block or of
// spaces alone, those of the everyday reading of the whole text where none of the first starts at
// the same place, in order, once each.
QList<SubstringFinder::Hit> bothReadings(const QString& what, const QString& searched,
                                         SubstringFinder::Extent extent) {
    const SubstringFinder written(what, Compare::Text, extent, SubstringFinder::Readings::Written);
    QList<SubstringFinder::Hit> hits = written.hits(searched);
    QList<qsizetype> writtenStarts;
    for (const SubstringFinder::Hit& hit : hits) {
        writtenStarts.append(hit.start);
    }
    const bool arabic = std::any_of(what.cbegin(), what.cend(),
                                    [](QChar c) { return c >= u'\u0600' && c <= u'\u06FF'; });
    const bool spaces = std::all_of(what.cbegin(), what.cend(), [](QChar c) { return c == u' '; });
    if (!arabic && !spaces) {
        return hits;
    }
    text::EverydaySpelling everyday;
    everyday.read(searched);
    for (const SubstringFinder::Hit& hit : written.hits(everyday.text().toString())) {
        const qsizetype start = everyday.start(hit.start);
        if (!writtenStarts.contains(start)) {
            hits.append({start, everyday.end(hit.start + hit.length - 1) - start});
        }
    }
    const auto before = [](const SubstringFinder::Hit& a, const SubstringFinder::Hit& b) {
        return a.start < b.start || (a.start == b.start && a.length > b.length);
    };
    const auto equal = [](const SubstringFinder::Hit& a, const SubstringFinder::Hit& b) {
        return a.start == b.start && a.length == b.length;
    };
    std::stable_sort(hits.begin(), hits.end(), before);
    hits.erase(std::unique(hits.begin(), hits.end(), equal), hits.end());
    return hits;
}

bool same(const QList<SubstringFinder::Hit>& a, const QList<SubstringFinder::Hit>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const auto& x, const auto& y) {
        return x.start == y.start && x.length == y.length;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QString what = randomText(in, in.ConsumeIntegralInRange<std::size_t>(0, 12));
    const QString searched = randomText(in, in.ConsumeIntegralInRange<std::size_t>(0, 300));
    const SubstringFinder binary(what, Compare::Binary);
    if (binary.position(searched) !=
            QStringView(searched).indexOf(what, 0, Qt::CaseSensitive) + 1 ||
        !same(binary.hits(searched), plainHits(what, searched, Qt::CaseSensitive))) {
        __builtin_trap();
    }
    const SubstringFinder loose(what, Compare::Text);
    const qsizetype position = loose.position(searched);
    const QList<SubstringFinder::Hit> hits = loose.hits(searched);
    if (isAscii(what) && isAscii(searched) &&
        (position != QStringView(searched).indexOf(what, 0, Qt::CaseInsensitive) + 1 ||
         !same(hits, plainHits(what, searched, Qt::CaseInsensitive)))) {
        __builtin_trap();
    }
    if ((!what.isEmpty() && (hits.isEmpty() ? 0 : hits.front().start + 1) != position) ||
        loose.holds(searched) != (position > 0)) {
        __builtin_trap();
    }
    if (!same(hits, bothReadings(what, searched, SubstringFinder::Extent::Anywhere))) {
        __builtin_trap();
    }
    const SubstringFinder words(what, Compare::Text, SubstringFinder::Extent::WholeWord);
    const QList<SubstringFinder::Hit> wordHits = words.hits(searched);
    if (!same(wordHits, bothReadings(what, searched, SubstringFinder::Extent::WholeWord)) ||
        (!what.isEmpty() &&
         words.position(searched) != (wordHits.isEmpty() ? 0 : wordHits.front().start + 1))) {
        __builtin_trap();
    }
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const SubstringFinder::Hit& hit = hits[i];
        if (hit.length <= 0 || hit.start + hit.length > searched.size() ||
            (i > 0 && hits[i - 1].start > hit.start)) {
            __builtin_trap();
        }
    }
    return 0;
}
