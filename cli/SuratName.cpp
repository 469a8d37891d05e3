// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuratName.h"

#include "NameReading.h"
#include "QuranJsonNames.h"
#include "TypedNumber.h"
#include "data/SuratCatalogue.h"
#include "text/SubstringFinder.h"
#include "text/TerminalText.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace cli {

namespace {

constexpr int kSurats = 114;
constexpr qsizetype kShortestPrefix = 3;
constexpr qsizetype kShortestSkeleton = 2;
constexpr std::array<QStringView, 4> kSuratWords{u"surah", u"sura", u"surat", u"soorah"};
constexpr QStringView kSuratWord = u"سورة";
constexpr QStringView kArabicArticle = u"ال";

bool holdsLetterOrDigit(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// True when typed, compared as a search of any case compares, reads as the whole of name.
bool readsAsWhole(const text::SubstringFinder& typed, QStringView name) {
    const QList<text::SubstringFinder::Hit> hits = typed.hits(name);
    return std::any_of(hits.begin(), hits.end(), [&](const text::SubstringFinder::Hit& hit) {
        return hit.start == 0 && hit.length == name.size();
    });
}

// text without a leading word that says "surat", when a name follows it.
QStringView withoutSuratWord(QStringView text) {
    text = text.trimmed();
    const auto end = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isLetter(); });
    const QStringView word = text.first(end - text.begin());
    QStringView rest = text.sliced(word.size());
    while (!rest.isEmpty() && !rest.front().isLetterOrNumber()) {
        rest = rest.sliced(1);
    }
    if (word.isEmpty() || rest.isEmpty()) {
        return text;
    }
    const bool suratWord =
        NameReading::latin(word)
            ? std::find(kSuratWords.begin(), kSuratWords.end(), NameReading::letters(word)) !=
                  kSuratWords.end()
            : readsAsWhole(text::SubstringFinder(word.toString(), text::Compare::Text), kSuratWord);
    return suratWord ? rest : text;
}

struct Entry {
    QStringList names;  // the readings of its names and second names, whole
    // Of its own names alone (a second name's first letters would make a name typed in part stand
    // for more surats than it used to): their letters and their readings as starts are read, and
    // the consonants of their readings.
    QStringList plainNames;
    QStringList nameStarts;
    QStringList skeletons;
    QStringList others;  // the readings of its meaning and of its names in the texts' languages
    QStringList loose;   // its names in other letters than Latin ones, compared as searches are
};

void addName(Entry& entry, QStringView name, bool own = true) {
    const QStringList readings = NameReading::readings(name);
    entry.names += readings;
    if (own) {
        entry.plainNames += NameReading::plainForms(name);
        entry.nameStarts += NameReading::startReadings(name);
        for (const QString& reading : readings) {
            entry.skeletons += NameReading::skeleton(reading);
        }
    }
}

void addOther(Entry& entry, QStringView name) {
    if (NameReading::latin(name)) {
        entry.others += NameReading::readings(name);
    } else {
        entry.loose += name.toString();
    }
}

const std::array<Entry, kSurats>& entries() {
    static const std::array<Entry, kSurats> all = [] {
        std::array<Entry, kSurats> made;
        for (int number = 1; number <= kSurats; ++number) {
            Entry& entry = made[std::size_t(number - 1)];
            addName(entry, SuratName::name(number));
            for (const QStringView part : SuratName::meaning(number).split(u',')) {
                addOther(entry, part);
            }
        }
        for (const data::SecondName& second : data::kSecondNames) {
            addName(made[std::size_t(second.surat - 1)], second.name, false);
        }
        for (const QuranJsonName& named : quranJsonNames()) {
            Entry& entry = made[std::size_t(named.surat - 1)];
            if (named.field == QuranJsonName::Field::Transliteration) {
                addName(entry, named.name);
            } else {
                addOther(entry, named.name);
                if (named.field == QuranJsonName::Field::Arabic &&
                    named.name.startsWith(kArabicArticle)) {
                    entry.loose += named.name.sliced(kArabicArticle.size()).toString();
                }
            }
        }
        return made;
    }();
    return all;
}

// The surats that hold, in their member, a text that meets.
QList<int> surats(QStringList Entry::*member, const std::function<bool(const QString&)>& meets) {
    QList<int> found;
    for (int number = 1; number <= kSurats; ++number) {
        const QStringList& own = entries()[std::size_t(number - 1)].*member;
        if (std::any_of(own.begin(), own.end(), meets)) {
            found.append(number);
        }
    }
    return found;
}

// The readings that are not empty: a name of no letters meets none.
QStringList filled(QStringList readings) {
    readings.removeAll(QString());
    return readings;
}

QList<int> latinMatches(QStringView text) {
    const QStringList typed = filled(NameReading::readings(text));
    QList<int> found =
        surats(&Entry::names, [&](const QString& own) { return typed.contains(own); });
    // Without an article the typed name meets a meaning or a translation only where its article
    // is that name's: Indonesian "Kabut" is not "an-Kabut".
    for (const int number : surats(&Entry::others, [&](const QString& own) {
             return !typed.isEmpty() && typed.front() == own;
         })) {
        if (!found.contains(number)) {
            found.append(number);
        }
    }
    std::sort(found.begin(), found.end());
    if (!found.isEmpty() || NameReading::letters(text).size() < kShortestPrefix) {
        return found;
    }
    // Its letters as typed first: "Ad-Du" is the start of Ad-Dukhan, though its reading is that
    // of Az-Zumar's too.
    for (const auto& [typedStarts, own] :
         {std::pair(NameReading::plainForms(text), &Entry::plainNames),
          std::pair(NameReading::startReadings(text), &Entry::nameStarts)}) {
        const QStringList starts = filled(typedStarts);
        found = surats(own, [&](const QString& name) {
            return std::any_of(starts.begin(), starts.end(),
                               [&](const QString& start) { return name.startsWith(start); });
        });
        if (!found.isEmpty()) {
            return found;
        }
    }
    QStringList skeletons;
    for (const QString& reading : typed) {
        if (const QString skeleton = NameReading::skeleton(reading);
            skeleton.size() >= kShortestSkeleton) {
            skeletons += skeleton;
        }
    }
    return surats(&Entry::skeletons, [&](const QString& own) { return skeletons.contains(own); });
}

}  // namespace

QList<int> SuratName::matches(QStringView text) {
    text = withoutSuratWord(text);
    if (NameReading::latin(text)) {
        return latinMatches(text);
    }
    const text::SubstringFinder typed(text.toString(), text::Compare::Text);
    return surats(&Entry::loose, [&](const QString& own) { return readsAsWhole(typed, own); });
}

std::variant<int, QString> SuratName::resolve(QStringView text) {
    if (const int number = typedNumber(withoutSuratWord(text)); number >= 0) {
        return number >= 1 && number <= kSurats ? number : 0;
    }
    if (!holdsLetterOrDigit(text)) {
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
    // For an entry "001. Abc (Def)", start is 3 + 2 = 5 and the bracket's space is at 8, which
    // leaves the three characters "Abc". The number must be 1 to 114.
    const qsizetype start = entry.indexOf(u". ") + 2;
    return entry.sliced(start, entry.indexOf(u" (") - start);
}

QStringView SuratName::meaning(int number) {
    const QStringView entry = data::kSuratEntries[std::size_t(number - 1)];
    const qsizetype start = entry.indexOf(u" (") + 2;
    // The last closing bracket is sought, so a meaning may hold brackets of its own.
    return entry.sliced(start, entry.lastIndexOf(u')') - start);
}

}  // namespace cli
