// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameReading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cli {

namespace {

// Reduces a transliterated name to plain spellings, so that different ways of writing it can
// compare equal. letters keeps a to z and digits, plainForms adds the forms without a leading
// article, and spelledAlike brings like sounds to one spelling. readings then also drops a final h
// or a, while startReadings keeps it, and skeleton leaves only what is not a vowel. Names are
// comparable only when both went through the same method.
constexpr qsizetype kShortestStem = 3;
constexpr std::array<QStringView, 11> kArticles{u"al", u"an",  u"ar", u"as",  u"ash", u"at",
                                                u"ad", u"adh", u"az", u"ath", u"the"};

// One sound, as each transliteration writes it, to one spelling; longer spellings first, so that
// dh is read before d.
constexpr std::array<std::pair<QLatin1StringView, QLatin1StringView>, 8> kSounds{{
    {QLatin1StringView("ou"), QLatin1StringView("u")},
    {QLatin1StringView("oo"), QLatin1StringView("u")},
    {QLatin1StringView("ee"), QLatin1StringView("i")},
    {QLatin1StringView("aw"), QLatin1StringView("au")},
    {QLatin1StringView("th"), QLatin1StringView("s")},
    {QLatin1StringView("dh"), QLatin1StringView("z")},
    {QLatin1StringView("d"), QLatin1StringView("z")},
    {QLatin1StringView("q"), QLatin1StringView("k")},
}};

// Expects the lower-case output of letters. The table's replacements run in order, each on the
// result of the last: "yaaseen" becomes "yaasin", and dropping repeated letters makes it "yasin".
QString spelledAlike(QString text) {
    for (const auto& [spelling, sound] : kSounds) {
        text.replace(spelling, sound);
    }
    // A y after the first letter is the vowel i or the sound of one: "Maryam" is "Mariam", and
    // "Quraysh" "Quraish".
    if (text.size() > 1) {
        text = text.front() + text.sliced(1).replace(u'y', u'i');
    }
    QString once;
    for (const QChar c : text) {
        // Digits are spared, or "11" would become "1".
        if (once.isEmpty() || once.back() != c || c.isDigit()) {
            once += c;
        }
    }
    return once;
}

// A final h and then a final a dropped, while three letters or more stay: "Al-Ala" stays itself.
QString withoutEnding(QString reading) {
    // h must go first: "bakarah" loses h, then a, and gives "bakar"; the other way round it would
    // stop at "bakara".
    for (const QChar ending : {u'h', u'a'}) {
        if (reading.size() > kShortestStem && reading.endsWith(ending)) {
            reading.chop(1);
        }
    }
    return reading;
}

bool isArticle(const QString& letters) {
    return std::find(kArticles.begin(), kArticles.end(), letters) != kArticles.end();
}

// Different forms can end in one spelling, so repeats are dropped; the order of first appearance
// stays.
QStringList each(const QStringList& forms, QString (*spell)(QString)) {
    QStringList spelled;
    for (const QString& form : forms) {
        if (const QString reading = spell(form); !spelled.contains(reading)) {
            spelled.append(reading);
        }
    }
    return spelled;
}

QString spelledWhole(QString form) {
    return withoutEnding(spelledAlike(std::move(form)));
}

}  // namespace

// Only letters are judged, so digits, spaces and an empty text pass.
bool NameReading::latin(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return !c.isLetter() || c.script() == QChar::Script_Latin; });
}

QString NameReading::letters(QStringView text) {
    QString kept;
    // Decomposing parts a letter from its accent, which the ranges below then drop: "ā" gives "a".
    // The dotless ı does not decompose, so it is mapped by hand.
    for (const QChar c : text.toString().normalized(QString::NormalizationForm_D)) {
        const char16_t unit = c == u'ı' ? u'i' : c.unicode();
        if ((unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9')) {
            kept += QChar(unit);
        } else if (unit >= u'A' && unit <= u'Z') {
            kept += QChar(unit + (u'a' - u'A'));
        }
    }
    return kept;
}

// The full text comes first, then a form for each article that fits: "Ash-Shams" gives "ashshams",
// "hshams" and "shams", as both "as" and "ash" fit.
QStringList NameReading::plainForms(QStringView text) {
    const QString plain = letters(text);
    QStringList forms{plain};
    for (const QStringView article : kArticles) {
        if (plain.size() > article.size() && plain.startsWith(article)) {
            forms.append(plain.sliced(article.size()));
        }
    }
    return forms;
}

QStringList NameReading::readings(QStringView text) {
    // An article alone names nothing.
    return isArticle(letters(text)) ? QStringList() : each(plainForms(text), spelledWhole);
}

// An article alone is kept here, since it may be the start of a longer name: "al" gives "al".
QStringList NameReading::startReadings(QStringView text) {
    return each(plainForms(text), spelledAlike);
}

// Expects a lower-case reading: "bakar" gives "bkr", and one of vowels alone gives an empty
// string.
QString NameReading::skeleton(QStringView reading) {
    QString consonants;
    for (const QChar c : reading) {
        if (!QStringView(u"aeiou").contains(c)) {
            consonants += c;
        }
    }
    return consonants;
}

}  // namespace cli
