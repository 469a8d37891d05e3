// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerseReference.h"

#include "SuratName.h"
#include "TypedNumber.h"
#include "text/TerminalText.h"

#include <algorithm>
#include <optional>

namespace cli {

namespace {

// The whole number that typed spells in digits, leading zeros allowed, when it is 1 to highest; 0
// otherwise.
int wholeNumber(QStringView typed, int highest) {
    const int number = typedNumber(typed);
    return number >= 1 && number <= highest ? number : 0;
}

struct AyatRun {
    int first = 0;
    int last = 0;
};

// "A" or "A-B" as a run of ayats; none when it is neither, a run with B below A included (which
// backwards() tells).
std::optional<AyatRun> ayatRun(QStringView text) {
    const qsizetype dash = text.indexOf(u'-');
    const int first = wholeNumber(dash < 0 ? text : text.left(dash), VerseReference::kHighestAyat);
    const int last =
        dash < 0 ? first : wholeNumber(text.sliced(dash + 1), VerseReference::kHighestAyat);
    if (first == 0 || last == 0) {
        return std::nullopt;
    }
    return AyatRun{first, last};
}

QString usageOfShow(QStringView text) {
    return u"--show takes S, S:A, S:A-B or a comma list of them, with S a surat's number (1 to "
           u"114) or name and A and B ayat numbers (1 to 999), not " +
           text::quotedForTerminal(text);
}

}  // namespace

std::variant<QList<VerseReference>, QString> VerseReference::parseList(QStringView text) {
    QList<VerseReference> references;
    int ayatsOf = 0;  // the surat of the last item with a ":", while bare numbers are its ayats
    for (const QStringView item : text.split(u',')) {
        const qsizetype colon = item.indexOf(u':');
        std::optional<AyatRun> run;
        int surat = 0;
        if (colon < 0 && ayatsOf != 0 && (run = ayatRun(item))) {
            surat = ayatsOf;
        } else {
            const std::variant<int, QString> named =
                SuratName::resolve(colon < 0 ? item : item.left(colon));
            if (const QString* why = std::get_if<QString>(&named)) {
                return *why;
            }
            surat = std::get<int>(named);
            if (colon >= 0) {
                run = ayatRun(item.sliced(colon + 1));
                if (!run) {
                    return usageOfShow(text);
                }
            }
            if (surat == 0) {
                return usageOfShow(text);
            }
            ayatsOf = colon >= 0 ? surat : 0;
        }
        if (run && run->last < run->first) {
            return text::escapedForTerminal(item) + u" runs backwards";
        }
        references.append(run ? VerseReference{surat, run->first, run->last}
                              : VerseReference{surat, 0, 0});
    }
    return references;
}

}  // namespace cli
