#include "Text.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>

#include <cmath>

namespace platform::text {

namespace {

// Accepted: optional spaces, an optional sign, digits with an optional decimal point (or a point
// followed by digits), an optional exponent (e or E, optional sign, digits), optional spaces.
// Refused, since they could be misread: thousands separators, currency signs, other locales'
// decimal commas, hexadecimal, tabs, "inf" and "nan", and numbers a double cannot hold: too large,
// or too near zero without being zero (such as 1e-400).
const QRegularExpression& numberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? *\z)"));
    return pattern;
}

double readNumber(const QString& s, bool* ok = nullptr) {
    return trim(s).toDouble(ok);
}

constexpr char16_t asciiFolded(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

// The simple case folding Qt compares by; a surrogate stays as it is, and so never equals ASCII.
char16_t folded(char16_t unit) {
    return unit < 0x80 ? asciiFolded(unit) : static_cast<char16_t>(QChar::toCaseFolded(unit));
}

bool isAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Qt's case-insensitive search sends every unit through the Unicode tables, at several times the
// cost of reading it. A hit on an ASCII text can only start on a unit that folds to its first
// unit: that unit's two cases, or for "k" and "s" the one non-ASCII unit folding to each (KELVIN
// SIGN, LONG S). Those are found with Qt's vectorised search for one unit, each form's next place
// kept so no stretch is searched twice; only the candidates are compared, folding as Qt does.
qsizetype indexOfAsciiIgnoringCase(QStringView s, QStringView what) {
    QVarLengthArray<char16_t, 64> needle(what.size());
    std::transform(what.begin(), what.end(), needle.begin(),
                   [](QChar c) { return asciiFolded(c.unicode()); });
    const char16_t first = needle[0];
    QVarLengthArray<char16_t, 3> forms{first};
    if (first >= u'a' && first <= u'z') {
        forms.append(static_cast<char16_t>(first - (u'a' - u'A')));
    }
    if (first == u'k' || first == u's') {
        forms.append(first == u'k' ? u'\u212A' : u'\u017F');
    }
    QVarLengthArray<qsizetype, 3> next(forms.size(), -2);  // -2: not searched yet, -1: none left
    const char16_t* units = s.utf16();
    const qsizetype last = s.size() - what.size();
    for (qsizetype from = 0; from <= last;) {
        qsizetype at = -1;
        for (qsizetype f = 0; f < forms.size(); ++f) {
            if (next[f] != -1 && next[f] < from) {
                next[f] = s.indexOf(QChar(forms[f]), from);
            }
            if (next[f] >= 0 && (at < 0 || next[f] < at)) {
                at = next[f];
            }
        }
        if (at < 0 || at > last) {
            return -1;
        }
        qsizetype i = 1;
        while (i < needle.size() && folded(units[at + i]) == needle[i]) {
            ++i;
        }
        if (i == needle.size()) {
            return at;
        }
        from = at + 1;
    }
    return -1;
}

// Finds the first unit of what with Qt's vectorised character search, then compares the rest;
// Qt's own search for a text of two or more units hashes every unit of s.
qsizetype indexOfExact(QStringView s, QStringView what) {
    const qsizetype last = s.size() - what.size();
    for (qsizetype at = s.indexOf(what.front()); at >= 0 && at <= last;
         at = s.indexOf(what.front(), at + 1)) {
        if (s.sliced(at, what.size()) == what) {
            return at;
        }
    }
    return -1;
}

}  // namespace

QString trim(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == u' ') {
        ++first;
    }
    while (last > first && s[last - 1] == u' ') {
        --last;
    }
    return s.mid(first, last - first);
}

QString lower(const QString& s) {
    return s.toLower();
}

qsizetype inStr(QStringView s, QStringView what, Compare compare) {
    if (what.isEmpty() || what.size() > s.size()) {
        return what.isEmpty() ? 1 : 0;
    }
    if (compare == Compare::Binary) {
        return indexOfExact(s, what) + 1;
    }
    if (isAscii(what)) {
        return indexOfAsciiIgnoringCase(s, what) + 1;
    }
    return s.indexOf(what, 0, Qt::CaseInsensitive) + 1;
}

bool isNumeric(const QString& s) {
    if (!numberPattern().match(s).hasMatch()) {
        return false;
    }
    bool ok = false;
    return std::isfinite(readNumber(s, &ok)) && ok;
}

QString format000(const QString& s) {
    double rounded = std::round(readNumber(s));
    if (rounded == 0.0) {
        rounded = 0.0;  // no "-000" for a negative fraction that rounds to zero
    }
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    if (digits.size() < 3) {
        digits.prepend(QString(3 - digits.size(), u'0'));
    }
    return rounded < 0 ? u'-' + digits : digits;
}

QString decimal(qint64 n) {
    return QString::number(n);
}

}  // namespace platform::text
