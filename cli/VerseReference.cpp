// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerseReference.h"

#include "data/SuratCatalogue.h"

#include <algorithm>

namespace cli {

namespace {

constexpr int kSurats = 114;

// The whole number that text spells in ASCII digits, leading zeros allowed, when it is 1 to
// highest; 0 otherwise.
int wholeNumber(QStringView text, int highest) {
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return 0;
    }
    while (text.size() > 1 && text.front() == u'0') {
        text = text.sliced(1);
    }
    const int number = text.size() <= 4 ? text.toInt() : 0;
    return number >= 1 && number <= highest ? number : 0;
}

// "A" or "A-B" with A <= B, as a run of ayats; none otherwise.
std::optional<std::pair<int, int>> ayatRun(QStringView text) {
    const qsizetype dash = text.indexOf(u'-');
    const int first = wholeNumber(dash < 0 ? text : text.left(dash), VerseReference::kHighestAyat);
    const int last =
        dash < 0 ? first : wholeNumber(text.sliced(dash + 1), VerseReference::kHighestAyat);
    if (first == 0 || last < first) {
        return std::nullopt;
    }
    return std::pair(first, last);
}

}  // namespace

QString VerseReference::nameKey(QStringView text) {
    QString key;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if ((unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9')) {
            key += c;
        } else if (unit >= u'A' && unit <= u'Z') {
            key += QChar(unit + (u'a' - u'A'));
        }
    }
    return key;
}

QStringView VerseReference::name(int number) {
    const QStringView entry = data::kSuratEntries[std::size_t(number - 1)];
    const qsizetype start = entry.indexOf(u". ") + 2;
    return entry.sliced(start, entry.indexOf(u" (") - start);
}

int VerseReference::suratNumber(QStringView text) {
    if (const int number = wholeNumber(text, kSurats); number != 0) {
        return number;
    }
    const QString key = nameKey(text);
    for (int number = 1; !key.isEmpty() && number <= kSurats; ++number) {
        if (nameKey(name(number)) == key) {
            return number;
        }
    }
    return 0;
}

std::optional<QList<VerseReference>> VerseReference::parseList(QStringView text) {
    QList<VerseReference> references;
    int ayatsOf = 0;  // the surat of the last item with a ":", while bare numbers are its ayats
    for (const QStringView item : text.split(u',')) {
        const qsizetype colon = item.indexOf(u':');
        int surat = 0;
        std::optional<std::pair<int, int>> run;
        if (colon >= 0) {
            surat = suratNumber(item.left(colon));
            run = ayatRun(item.sliced(colon + 1));
            if (surat == 0 || !run) {
                return std::nullopt;
            }
            ayatsOf = surat;
        } else if (ayatsOf != 0 && (run = ayatRun(item))) {
            surat = ayatsOf;
        } else if ((surat = suratNumber(item)) != 0) {
            ayatsOf = 0;
        } else {
            return std::nullopt;
        }
        references.append(run ? VerseReference{surat, run->first, run->second}
                              : VerseReference{surat, 0, 0});
    }
    return references;
}

}  // namespace cli
