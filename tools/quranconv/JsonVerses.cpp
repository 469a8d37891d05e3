// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonVerses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>

namespace quranconv {

namespace {

// Where byte offset stands in the UTF-8 text, as an editor counts: lines from 1, and columns from 1
// in characters, so that a verse in any script is pointed at exactly.
QString lineAndColumn(const QByteArray& json, qsizetype offset) {
    offset = qBound(qsizetype(0), offset, json.size());
    const qsizetype lineStart = json.lastIndexOf('\n', offset - 1) + 1;
    qsizetype column = 1;
    for (qsizetype i = lineStart; i < offset; ++i) {
        column += (static_cast<unsigned char>(json[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return u"line " + QString::number(json.first(lineStart).count('\n') + 1) + u", column " +
           QString::number(column);
}

[[noreturn]] void refuseJson(const QByteArray& json, qsizetype offset, const QString& reason) {
    refuse(u"the input is not valid JSON: " + lineAndColumn(json, offset), reason);
}

// JSON has no raw control character inside a string (RFC 8259, 7), while Qt's parser lets them
// through; one there is most likely a file cut or joined wrongly, so it is refused as invalid.
void refuseRawControls(const QByteArray& json) {
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        if (!inString) {
            inString = byte == '"';
        } else if (byte == '\\') {
            ++i;
        } else if (byte == '"') {
            inString = false;
        } else if (byte < 0x20) {
            refuseJson(json, i,
                       u"a control character (\\x" +
                           QString::number(byte, 16).toUpper().rightJustified(2, u'0') +
                           u") stands unescaped in a string");
        }
    }
}

// The "id" of a chapter or verse. A missing one can only be reported by place (the position of
// the entry); a bad number is reported as label and number.
int readId(const QJsonObject& entry, const QString& place, const QString& label, int last) {
    const QJsonValue id = entry.value(u"id");
    if (!id.isDouble()) {
        refuse(place, QStringLiteral("the \"id\" is missing or not a number"));
    }
    return checkedNumber(id.toDouble(), label, last);
}

QJsonObject asObject(const QJsonValue& value, const QString& place) {
    if (!value.isObject()) {
        refuse(place, QStringLiteral("not a JSON object"));
    }
    return value.toObject();
}

// The member the texts stand in, as the first verse of the file shows it.
QString textField(const QJsonArray& chapters) {
    static constexpr std::array<QStringView, 3> kFields = {u"translation", u"transliteration",
                                                           u"text"};
    for (const QJsonValue& chapter : chapters) {
        const QJsonArray verses = chapter.toObject().value(u"verses").toArray();
        if (verses.isEmpty()) {
            continue;
        }
        const QJsonObject verse = verses.first().toObject();
        for (const QStringView field : kFields) {
            if (verse.value(field).isString()) {
                return field.toString();
            }
        }
        break;
    }
    // Whatever is first refused names the place; "translation" is what the message then names.
    return kFields.front().toString();
}

}  // namespace

QList<Verse> readJsonVerses(const QByteArray& json, const QString& field) {
    refuseRawControls(json);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull()) {
        refuseJson(json, error.offset, error.errorString());
    }
    if (!document.isArray()) {
        throw platform::RuntimeError(QStringLiteral("the input is not a JSON array of chapters"));
    }
    const QJsonArray chapters = document.array();
    const QString member = field.isEmpty() ? textField(chapters) : field;
    QList<Verse> verses;
    for (qsizetype c = 0; c < chapters.size(); ++c) {
        const QString place = u"chapter at position " + QString::number(c + 1);
        const QJsonObject chapter = asObject(chapters.at(c), place);
        const int number = readId(chapter, place, QStringLiteral("chapter "), kLastChapter);
        const QString inChapter = u"chapter " + QString::number(number);
        const QJsonValue list = chapter.value(u"verses");
        if (!list.isArray()) {
            refuse(inChapter, QStringLiteral("the \"verses\" are missing or not an array"));
        }
        const QJsonArray entries = list.toArray();
        for (qsizetype v = 0; v < entries.size(); ++v) {
            const QString label = inChapter + u", verse ";
            const QJsonObject verse =
                asObject(entries.at(v), label + u"at position " + QString::number(v + 1));
            const int id =
                readId(verse, label + u"at position " + QString::number(v + 1), label, kLastVerse);
            const QJsonValue text = verse.value(member);
            if (!text.isString()) {
                refuse(label + QString::number(id),
                       u"the \"" + member + u"\" is missing or not text");
            }
            verses.append({number, id, text.toString()});
        }
    }
    return verses;
}

}  // namespace quranconv
