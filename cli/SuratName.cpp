// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuratName.h"

#include "data/SuratCatalogue.h"
#include "text/TerminalText.h"

#include <algorithm>
#include <array>

namespace cli {

namespace {

constexpr int kSurats = 114;
constexpr qsizetype kShortestPrefix = 3;
constexpr std::array<QStringView, 11> kArticles{u"al", u"an",  u"ar", u"as",  u"ash", u"at",
                                                u"ad", u"adh", u"az", u"ath", u"the"};

QString lettersAndDigits(QStringView text) {
    QString kept;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if ((unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9')) {
            kept += c;
        } else if (unit >= u'A' && unit <= u'Z') {
            kept += QChar(unit + (u'a' - u'A'));
        }
    }
    return kept;
}

QString spelledPlainly(QString text) {
    text.replace(u"ee"_qs, u"i"_qs).replace(u"oo"_qs, u"u"_qs);
    QString once;
    for (const QChar c : text) {
        if (once.isEmpty() || once.back() != c || c.isDigit()) {
            once += c;
        }
    }
    if (once.endsWith(u'h')) {
        once.chop(1);
    }
    return once;
}

// The number text spells in ASCII digits, leading zeros allowed; -1 when it is not all digits.
int digits(QStringView text) {
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return -1;
    }
    while (text.size() > 1 && text.front() == u'0') {
        text = text.sliced(1);
    }
    return text.size() <= 4 ? text.toInt() : 0;
}

struct EntryReadings {
    QStringList name;
    QStringList all;  // the name's and those of every part of the meaning
};

const std::array<EntryReadings, kSurats>& entryReadings() {
    static const std::array<EntryReadings, kSurats> readings = [] {
        std::array<EntryReadings, kSurats> all;
        for (int number = 1; number <= kSurats; ++number) {
            EntryReadings& entry = all[std::size_t(number - 1)];
            entry.name = SuratName::readings(SuratName::name(number));
            entry.all = entry.name;
            for (const QStringView part : SuratName::meaning(number).split(u',')) {
                entry.all += SuratName::readings(part);
            }
        }
        return all;
    }();
    return readings;
}

bool meet(const QStringList& typed, const QStringList& entry) {
    return std::any_of(typed.begin(), typed.end(), [&](const QString& reading) {
        return !reading.isEmpty() && entry.contains(reading);
    });
}

bool begins(const QStringList& typed, const QStringList& entry) {
    return std::any_of(typed.begin(), typed.end(), [&](const QString& reading) {
        return !reading.isEmpty() &&
               std::any_of(entry.begin(), entry.end(),
                           [&](const QString& own) { return own.startsWith(reading); });
    });
}

}  // namespace

QStringList SuratName::readings(QStringView text) {
    const QString plain = lettersAndDigits(text);
    QStringList forms{plain};
    for (const QStringView article : kArticles) {
        if (plain.size() > article.size() && plain.startsWith(article)) {
            forms.append(plain.sliced(article.size()));
        }
    }
    QStringList readings;
    for (const QString& form : forms) {
        if (const QString reading = spelledPlainly(form); !readings.contains(reading)) {
            readings.append(reading);
        }
    }
    return readings;
}

QList<int> SuratName::matches(QStringView text) {
    const QStringList typed = readings(text);
    QList<int> found;
    for (int number = 1; number <= kSurats; ++number) {
        if (meet(typed, entryReadings()[std::size_t(number - 1)].all)) {
            found.append(number);
        }
    }
    if (!found.isEmpty() || lettersAndDigits(text).size() < kShortestPrefix) {
        return found;
    }
    for (int number = 1; number <= kSurats; ++number) {
        if (begins(typed, entryReadings()[std::size_t(number - 1)].name)) {
            found.append(number);
        }
    }
    return found;
}

std::variant<int, QString> SuratName::resolve(QStringView text) {
    if (const int number = digits(text); number >= 0) {
        return number >= 1 && number <= kSurats ? number : 0;
    }
    if (lettersAndDigits(text).isEmpty()) {
        return 0;
    }
    const QList<int> found = matches(text);
    if (found.size() == 1) {
        return found.front();
    }
    const QString quoted = text::quotedForTerminal(text);
    if (found.isEmpty()) {
        return u"no surat is named " + quoted;
    }
    QString line = quoted + u" may be surat ";
    for (qsizetype i = 0; i < found.size(); ++i) {
        line += (i == 0                  ? u""_qs
                 : i + 1 == found.size() ? u" or "_qs
                                         : u", "_qs) +
                QString::number(found[i]) + u" (" + name(found[i]) + u')';
    }
    return line;
}

QStringView SuratName::name(int number) {
    const QStringView entry = data::kSuratEntries[std::size_t(number - 1)];
    const qsizetype start = entry.indexOf(u". ") + 2;
    return entry.sliced(start, entry.indexOf(u" (") - start);
}

QStringView SuratName::meaning(int number) {
    const QStringView entry = data::kSuratEntries[std::size_t(number - 1)];
    const qsizetype start = entry.indexOf(u" (") + 2;
    return entry.sliced(start, entry.lastIndexOf(u')') - start);
}

}  // namespace cli
