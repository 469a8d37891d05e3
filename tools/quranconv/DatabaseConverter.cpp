// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseConverter.h"

#include "JsonVerses.h"
#include "TanzilVerses.h"
#include "data/VerseKey.h"

namespace quranconv {

namespace {

constexpr QByteArrayView kUtf8Mark = "\xEF\xBB\xBF";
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
            return u'"' + text.mid(i, pair ? 2 : 1) + u"\" (U+" +
                   QString::number(character, 16).toUpper().rightJustified(4, u'0') +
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

QByteArray DatabaseConverter::convert(const QByteArray& input) {
    replaced_ = 0;
    replacedHashes_ = 0;
    const QList<Verse> verses = read(input);
    check(verses);
    encoding_ = chooseEncoding(verses);
    QByteArray database;
    if (encoding_ == text::Encoding::Utf8) {
        database += kUtf8Mark;
    }
    for (const Verse& verse : verses) {
        database += record(verse);
    }
    return database;
}

// JSON starts with its array (or, wrongly, an object); Tanzil's lines with a number, a note or a
// blank line. A byte-order mark before either is skipped.
QList<Verse> DatabaseConverter::read(QByteArrayView input) const {
    if (input.startsWith(kUtf8Mark)) {
        input = input.sliced(kUtf8Mark.size());
    }
    const QByteArrayView start = input.trimmed();
    const QByteArray bytes = input.toByteArray();
    if (start.startsWith('[') || start.startsWith('{')) {
        return readJsonVerses(bytes, options_.field);
    }
    if (!options_.field.isEmpty()) {
        throw platform::RuntimeError(
            QStringLiteral("--field is for JSON, and the input is Tanzil's \"sura|aya|text\""));
    }
    return readTanzilVerses(bytes);
}

void DatabaseConverter::check(const QList<Verse>& verses) const {
    if (verses.isEmpty()) {
        throw platform::RuntimeError(QStringLiteral("the input holds no verse"));
    }
    const Verse* previous = nullptr;
    for (const Verse& verse : verses) {
        checkedNumber(verse.chapter, QStringLiteral("chapter "), kLastChapter);
        checkedNumber(verse.number, u"chapter " + QString::number(verse.chapter) + u", verse ",
                      kLastVerse);
        if (previous != nullptr && verse.chapter < previous->chapter) {
            refuse(u"chapter " + QString::number(verse.chapter),
                   u"out of order, it follows chapter " + QString::number(previous->chapter));
        }
        if (previous != nullptr && verse.chapter == previous->chapter &&
            verse.number <= previous->number) {
            refuse(place(verse),
                   u"out of order, it follows verse " + QString::number(previous->number));
        }
        if (verse.text.contains(QChar(0))) {
            refuse(place(verse), QStringLiteral("the text holds a NUL (U+0000)"));
        }
        if (!options_.lossy && verse.text.contains(u'#')) {
            refuse(place(verse),
                   QStringLiteral("the text holds a \"#\", which would end the record early"));
        }
        previous = &verse;
    }
}

text::Encoding DatabaseConverter::chooseEncoding(const QList<Verse>& verses) const {
    if (options_.encoding) {
        return *options_.encoding;
    }
    for (const Verse& verse : verses) {
        if (!holdsAll(verse.text, text::Encoding::Windows1252)) {
            return text::Encoding::Utf8;
        }
    }
    return text::Encoding::Windows1252;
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
