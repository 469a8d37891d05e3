// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseConverter.h"

#include "data/VerseKey.h"
#include "platform/RuntimeError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <utility>

namespace quranconv {

namespace {

// The key of a record has three digits for each number.
constexpr int kHighestNumber = 999;

[[noreturn]] void refuse(const QString& place, const QString& reason) {
    throw platform::RuntimeError(place + u": " + reason);
}

// The "id" of a chapter or verse, checked to fit its three digits of the key. A missing id can only
// be reported by place (the position of the entry); a bad number is reported as label + number.
int readNumber(const QJsonObject& entry, const QString& place, const QString& label) {
    const QJsonValue id = entry.value(u"id");
    if (!id.isDouble()) {
        refuse(place, QStringLiteral("the \"id\" is missing or not a number"));
    }
    const double number = id.toDouble();
    if (number != std::trunc(number) || number < 1 || number > kHighestNumber) {
        refuse(label + QString::number(number),
               QStringLiteral("the number must be a whole number from 1 to 999 to fit the three "
                              "digits of the key"));
    }
    return static_cast<int>(number);
}

// The first character of text that encoding cannot hold, as the refusal names it.
QString firstNotHeld(const QString& text, platform::Encoding encoding) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t character =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!platform::holds(encoding, character)) {
            return u'"' + text.mid(i, pair ? 2 : 1) + u"\" (U+" +
                   QString::number(character, 16).toUpper().rightJustified(4, u'0') +
                   u") is not in " + platform::name(encoding);
        }
        i += pair ? 1 : 0;
    }
    return {};
}

}  // namespace

QByteArray DatabaseConverter::convert(const QByteArray& json) {
    database_.clear();
    replaced_ = 0;
    previousChapter_ = 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull()) {
        refuse(QStringLiteral("the input is not valid JSON"),
               error.errorString() + u" at offset " + QString::number(error.offset));
    }
    if (!document.isArray()) {
        throw platform::RuntimeError(QStringLiteral("the input is not a JSON array of chapters"));
    }
    const QJsonArray chapters = document.array();
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        addChapter(chapters.at(i), i + 1);
    }
    return std::exchange(database_, {});
}

void DatabaseConverter::addChapter(const QJsonValue& value, qsizetype position) {
    const QString place = u"chapter at position " + QString::number(position);
    if (!value.isObject()) {
        refuse(place, QStringLiteral("not a JSON object"));
    }
    const QJsonObject chapter = value.toObject();
    const int number = readNumber(chapter, place, QStringLiteral("chapter "));
    const QString named = u"chapter " + QString::number(number);
    if (number <= previousChapter_) {
        refuse(named, u"out of order, it follows chapter " + QString::number(previousChapter_));
    }
    previousChapter_ = number;
    const QJsonValue verses = chapter.value(u"verses");
    if (!verses.isArray()) {
        refuse(named, QStringLiteral("the \"verses\" are missing or not an array"));
    }
    const QJsonArray list = verses.toArray();
    previousVerse_ = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        addVerse(number, list.at(i), i + 1);
    }
}

void DatabaseConverter::addVerse(int chapter, const QJsonValue& value, qsizetype position) {
    const QString inChapter = u"chapter " + QString::number(chapter) + u", verse ";
    const QString place = inChapter + u"at position " + QString::number(position);
    if (!value.isObject()) {
        refuse(place, QStringLiteral("not a JSON object"));
    }
    const QJsonObject verse = value.toObject();
    const int number = readNumber(verse, place, inChapter);
    const QString named = inChapter + QString::number(number);
    if (number <= previousVerse_) {
        refuse(named, u"out of order, it follows verse " + QString::number(previousVerse_));
    }
    previousVerse_ = number;
    const QJsonValue translation = verse.value(u"translation");
    if (!translation.isString()) {
        refuse(named, QStringLiteral("the translation is missing or not text"));
    }
    const QString text = translation.toString();
    if (text.contains(u'#')) {
        refuse(named,
               QStringLiteral("the translation holds a \"#\", which would end the record early"));
    }
    qsizetype replaced = 0;
    const QByteArray encoded = platform::encode(text, encoding_, &replaced);
    if (replaced > 0 && !lossy_) {
        refuse(named, firstNotHeld(text, encoding_));
    }
    replaced_ += replaced;
    database_ +=
        platform::encode(QString(data::VerseKey{chapter, number}.text() + u' '), encoding_) +
        encoded + '#';
}

}  // namespace quranconv
