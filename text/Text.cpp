// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace text {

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

}  // namespace

QString asciiDigits(QStringView text) {
    QString ascii = text.toString();
    for (QChar& c : ascii) {
        c = QChar(static_cast<char16_t>(asciiDigit(c.unicode())));
    }
    return ascii;
}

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

QString isolated(const QString& s) {
    const bool rightToLeft = std::any_of(s.begin(), s.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    return rightToLeft ? u'\u2068' + s + u'\u2069' : s;
}

}  // namespace text
