// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseConverter.h"

#include "JsonVerses.h"
#include "TanzilVerses.h"
#include "data/VerseKey.h"

#include <utility>

namespace quranconv {

namespace {

constexpr QByteArrayView kUtf8Mark = "\xEF\xBB\xBF";
// UTF-16's byte-order marks, and the order of bytes each tells.
constexpr std::pair<QByteArrayView, QLatin1StringView> kUtf16Marks[] = {
    {"\xFF\xFE", QLatin1StringView("little")}, {"\xFE\xFF", QLatin1StringView("big")}};
// Looks like "#", and ends no record.
constexpr char16_t kFullwidthHash = u'\uFF03';

QString place(const Verse& verse) {
    return u"chapter " + QString::number(verse.chapter) + u", verse " +
           QString::number(verse.number);
}

// The first character of text that encoding cannot hold, as the refusal names it.
QString firstNotHeld(const QString& text, text::Encoding encoding) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t character =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!text::holds(encoding, character)) {
            return u'"' + text.mid(i, pair ? 2 : 1) + u"\" (" + codePoint(character) +
                   u") is not in " + text::name(encoding);
        }
        i += pair ? 1 : 0;
    }
    return {};
}

bool holdsAll(const QString& text, text::Encoding encoding) {
    return firstNotHeld(text, encoding).isEmpty();
}

}  // namespace

// Read twice: first to check every verse and choose the encoding by the whole text, then to write
// the records, so that no verse is held beyond its turn.
QByteArray DatabaseConverter::convert(QByteArrayView input) {
    replaced_ = 0;
    replacedHashes_ = 0;
    Order order;
    bool fitsWindows1252 = true;
    read(input, [&](const Verse& verse) {
        check(verse, order);
        fitsWindows1252 = fitsWindows1252 && holdsAll(verse.text, text::Encoding::Windows1252);
    });
    if (order.verses == 0) {
        throw platform::RuntimeError(QStringLiteral("the input holds no verse"));
    }
    encoding_ = options_.encoding.value_or(fitsWindows1252 ? text::Encoding::Windows1252
                                                           : text::Encoding::Utf8);
    QByteArray database;
    if (encoding_ == text::Encoding::Utf8) {
        database += kUtf8Mark;
    }
    read(input, [&](const Verse& verse) { database += record(verse); });
    return database;
}

// JSON starts with its array (or, wrongly, an object); Tanzil's lines with a number, a note or a
// blank line. A byte-order mark before either is skipped; one of UTF-16 is refused, since that
// would otherwise be taken for lines that are not Tanzil's.
void DatabaseConverter::read(QByteArrayView input, const VerseSink& sink) const {
    for (const auto& [mark, order] : kUtf16Marks) {
        if (input.startsWith(mark)) {
            throw platform::RuntimeError(
                u"the input is UTF-16 (" + order +
                u"-endian, as its byte-order mark says); quranconv reads UTF-8, so convert it "
                u"first (iconv -f UTF-16 -t UTF-8)");
        }
    }
    if (input.startsWith(kUtf8Mark)) {
        input = input.sliced(kUtf8Mark.size());
    }
    const QByteArrayView start = input.trimmed();
    if (start.startsWith('[') || start.startsWith('{')) {
        readJsonVerses(input, options_.field, sink);
        return;
    }
    if (!options_.field.isEmpty()) {
        throw platform::RuntimeError(
            QStringLiteral("--field is for JSON, and the input is Tanzil's \"sura|aya|text\""));
    }
    readTanzilVerses(input, sink);
}

void DatabaseConverter::check(const Verse& verse, Order& order) const {
    checkedNumber(verse.chapter, QStringLiteral("chapter "), kLastChapter);
    checkedNumber(verse.number, u"chapter " + QString::number(verse.chapter) + u", verse ",
                  kLastVerse);
    if (order.verses > 0 && verse.chapter < order.chapter) {
        refuse(u"chapter " + QString::number(verse.chapter),
               u"out of order, it follows chapter " + QString::number(order.chapter));
    }
    if (order.verses == 0 || verse.chapter != order.chapter) {
        order.chapter = verse.chapter;
        order.numbers.reset();
    } else if (order.numbers[verse.number]) {
        refuse(place(verse), QStringLiteral("given twice"));
    } else if (verse.number < order.number) {
        refuse(place(verse), u"out of order, it follows verse " + QString::number(order.number));
    }
    order.numbers[verse.number] = true;
    order.number = verse.number;
    ++order.verses;
    if (verse.text.contains(QChar(0))) {
        refuse(place(verse), QStringLiteral("the text holds a NUL (U+0000)"));
    }
    if (!options_.lossy && verse.text.contains(u'#')) {
        refuse(place(verse),
               QStringLiteral("the text holds a \"#\", which would end the record early"));
    }
}

QByteArray DatabaseConverter::record(const Verse& verse) {
    QString text = verse.text;
    const qsizetype hashes = text.count(u'#');
    if (hashes > 0) {
        text.replace(u'#', encoding_ == text::Encoding::Utf8 ? QChar(kFullwidthHash) : u'?');
        replacedHashes_ += hashes;
    }
    qsizetype replaced = 0;
    QByteArray encoded = text::encode(text, encoding_, &replaced);
    if (replaced > 0 && !options_.lossy) {
        refuse(place(verse), firstNotHeld(text, encoding_));
    }
    replaced_ += replaced;
    return text::encode(QString(data::VerseKey{verse.chapter, verse.number}.text() + u' '),
                        encoding_) +
           encoded + '#';
}

}  // namespace quranconv
