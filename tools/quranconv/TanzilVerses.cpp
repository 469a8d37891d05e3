// SPDX-License-Identifier: GPL-3.0-or-later
#include "TanzilVerses.h"

#include <QList>
#include <QStringDecoder>

namespace quranconv {

namespace {

// A number of the line: ASCII digits only, so that "+1", " 1" or "1e2" are refused.
int readNumber(QByteArrayView digits, const QString& line, QStringView what, const QString& label,
               int last) {
    // Nine digits at most, since 999999999 fits an int and a longer run might not, so toInt()
    // below cannot overflow. An empty field is refused here as well, because the loop over no
    // characters would pass it.
    bool ok = !digits.isEmpty() && digits.size() <= 9;
    for (const char c : digits) {
        ok = ok && c >= '0' && c <= '9';
    }
    if (!ok) {
        refuse(line, u"the " + what + u" is not a number");
    }
    return checkedNumber(digits.toInt(), label, last);
}

}  // namespace

void readTanzilVerses(QByteArrayView text, const VerseSink& sink) {
    qsizetype lineNumber = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        // A last line without LF ends where the text does; start then lands past the size, which
        // ends the loop.
        end = end < 0 ? text.size() : end;
        QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // Skipped lines are already counted, so a refusal names the line as an editor numbers it.
        if (line.trimmed().isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QString place = u"line " + QString::number(lineNumber);
        const qsizetype first = line.indexOf('|');
        // The first two bars split the line; further ones stay in the verse.
        const qsizetype second = first < 0 ? -1 : line.indexOf('|', first + 1);
        if (second < 0) {
            refuse(place, QStringLiteral("not \"sura|aya|text\""));
        }
        const int chapter =
            readNumber(line.first(first), place, u"sura", QStringLiteral("chapter "), kLastChapter);
        const int number =
            readNumber(line.sliced(first + 1, second - first - 1), place, u"aya",
                       u"chapter " + QString::number(chapter) + u", verse ", kLastVerse);
        // Stateless makes a sequence cut off at the line's end an error, rather than a start kept
        // for a later call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString verse = utf8.decode(line.sliced(second + 1));
        if (utf8.hasError()) {
            refuse(place, QStringLiteral("the text is not UTF-8"));
        }
        if (const qsizetype control = firstRefusedControl(verse); control >= 0) {
            // Columns in characters: the numbers and bars are ASCII, one a byte.
            const qsizetype column = second + 2 + QStringView(verse).first(control).toUcs4().size();
            // For "2|255|ab" followed by an ESC, second is 5 and control is 2, so the column is 5
            // + 2 + 2 = 9. A character that takes two UTF-16 units counts once, through toUcs4().
            refuse(place + u", column " + QString::number(column),
                   u"the text holds a control character (" + codePoint(verse[control].unicode()) +
                       u')');
        }
        sink({chapter, number, verse});
    }
}

}  // namespace quranconv
