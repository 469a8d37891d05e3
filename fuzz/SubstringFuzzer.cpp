// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds SubstringFinder a search text and a text to search. The binary comparison is held to Qt's
// own exact search, and so is the text comparison where neither text goes beyond ASCII, which
// the loose reading reads as Qt does: the first position and every hit, overlapping ones too.
// Every text holds the text comparison's hits to its first position, in order, and inside the
// text searched.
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
// Arabic letters, hamza, marks and the dagger alef, and both halves of a surrogate pair: what the
// finder's shortcuts and readings could get wrong.
constexpr char16_t kAlphabet[] =
    u"aAeEkKsS #\u212A\u017F\u0165\u0141\u00E9\u00C9\u03A3\u03C3\u0301\u0306\u0438"
    u"\u0627\u0623\u0625\u0654\u064E\u0651\u0670\u0649\u0629\u0671\u06DE\u0640\u2019'"
    u"\u06CC\u064A\u06A9\u06C1\u06D5\u06C3\u06D2\u06F9\u8AAA\u0153\u00C6iI\u0130\u0131\u0451"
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
    if (!what.isEmpty() && (hits.isEmpty() ? 0 : hits.front().start + 1) != position) {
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
