// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds SubstringFinder a search text and a text to search, and holds it to Qt's own search with
// the same letter-case rule.
#include "platform/SubstringFinder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

using platform::text::Compare;
using platform::text::SubstringFinder;

// Letters of both cases, units that fold into ASCII (KELVIN SIGN, LONG S), units sharing a low
// byte with a letter (U+0165 with "e", U+0141 with "A"), other letters beyond ASCII and both
// halves of a surrogate pair: what the finder's shortcuts could get wrong.
constexpr char16_t kAlphabet[] =
    u"aAeEkKsS #\u212A\u017F\u0165\u0141\u00E9\u00C9\u03A3\u03C3"
    u"\xD835\xDC00";

QString text(FuzzedDataProvider& in, std::size_t length) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QString what = text(in, in.ConsumeIntegralInRange<std::size_t>(0, 12));
    const QString searched = text(in, in.ConsumeIntegralInRange<std::size_t>(0, 300));
    for (const Compare compare : {Compare::Binary, Compare::Text}) {
        const Qt::CaseSensitivity cs =
            compare == Compare::Binary ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (SubstringFinder(what, compare).position(searched) !=
            QStringView(searched).indexOf(what, 0, cs) + 1) {
            __builtin_trap();
        }
    }
    return 0;
}
