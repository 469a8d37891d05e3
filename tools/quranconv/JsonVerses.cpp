// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonVerses.h"

#include "JsonScanner.h"

#include <QList>

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>

namespace quranconv {

namespace {

constexpr std::array<QStringView, 3> kFields = {u"translation", u"transliteration", u"text"};

// The number at the cursor, or none for a value of another kind, which is passed over.
std::optional<double> numberOrSkip(JsonScanner& scanner) {
    const char c = scanner.peek();
    if (c == '-' || (c >= '0' && c <= '9')) {
        return scanner.readNumber();
    }
    scanner.skipValue();
    return std::nullopt;
}

// The "id" of a chapter or verse. A missing one can only be reported by place (the position of
// the entry); a bad number is reported as label and number.
int checkedId(const std::optional<double>& id, const QString& place, const QString& label,
              int last) {
    if (!id) {
        refuse(place, QStringLiteral("the \"id\" is missing or not a number"));
    }
    return checkedNumber(*id, label, last);
}

void refuseUnlessObject(JsonScanner& scanner, const QString& place) {
    if (scanner.peek() != '{') {
        scanner.skipValue();
        refuse(place, QStringLiteral("not a JSON object"));
    }
}

// member: the verses' member that holds the text, chosen at the file's first verse when empty.
void readVerse(JsonScanner& scanner, int chapter, qsizetype position, QString& member,
               const VerseSink& sink) {
    const QString label = u"chapter " + QString::number(chapter) + u", verse ";
    const QString place = label + u"at position " + QString::number(position + 1);
    refuseUnlessObject(scanner, place);
    std::optional<double> id;
    // The member's text, or until it is chosen, the text of each that may be chosen.
    QList<std::pair<QString, JsonString>> texts;
    scanner.readObject([&](const QString& key) {
        const bool wanted = member.isEmpty() ? std::find(kFields.begin(), kFields.end(),
                                                         QStringView(key)) != kFields.end()
                                             : key == member;
        if (key == u"id") {
            id = numberOrSkip(scanner);
        } else if (wanted && scanner.peek() == '"') {
            texts.append({key, scanner.readString()});
        } else {
            scanner.skipValue();
        }
    });
    const int number = checkedId(id, place, label, kLastVerse);
    const auto textOf = [&texts](QStringView name) {
        return std::find_if(texts.cbegin(), texts.cend(),
                            [name](const auto& text) { return text.first == name; });
    };
    if (member.isEmpty()) {
        const auto chosen = std::find_if(kFields.begin(), kFields.end(), [&](QStringView name) {
            return textOf(name) != texts.cend();
        });
        // Whatever is first refused names the place; "translation" is what the message then names.
        member = (chosen != kFields.end() ? *chosen : kFields.front()).toString();
    }
    const auto text = textOf(member);
    if (text == texts.cend()) {
        refuse(label + QString::number(number), u"the \"" + member + u"\" is missing or not text");
    }
    if (text->second.control >= 0) {
        const QString& characters = text->second.text;
        refuse(
            label + QString::number(number) + u", " + scanner.lineAndColumn(text->second.control),
            u"the text holds a control character (" +
                codePoint(characters[firstRefusedControl(characters)].unicode()) + u')');
    }
    sink({chapter, number, text->second.text});
}

// seen: the chapters read so far, so that one given in two objects is refused.
void readChapter(JsonScanner& scanner, qsizetype position, std::bitset<kLastChapter + 1>& seen,
                 QString& member, const VerseSink& sink) {
    const QString place = u"chapter at position " + QString::number(position + 1);
    refuseUnlessObject(scanner, place);
    std::optional<double> id;
    int number = 0;
    // Where verses that come before the id stand: they are read once the id is known.
    qsizetype versesAt = -1;
    const auto readVerses = [&] {
        number = checkedId(id, place, QStringLiteral("chapter "), kLastChapter);
        if (seen[number]) {
            refuse(u"chapter " + QString::number(number), QStringLiteral("given twice"));
        }
        seen[number] = true;
        scanner.readArray(
            [&](qsizetype verse) { readVerse(scanner, number, verse, member, sink); });
    };
    scanner.readObject([&](const QString& key) {
        if (key == u"id") {
            id = numberOrSkip(scanner);
        } else if (key == u"verses" && scanner.peek() == '[') {
            versesAt = scanner.offset();
            if (id) {
                readVerses();
            } else {
                scanner.skipValue();
            }
        } else {
            scanner.skipValue();
        }
    });
    if (number != 0) {
        return;
    }
    if (versesAt < 0) {
        number = checkedId(id, place, QStringLiteral("chapter "), kLastChapter);
        refuse(u"chapter " + QString::number(number),
               QStringLiteral("the \"verses\" are missing or not an array"));
    }
    const qsizetype end = scanner.offset();
    scanner.seek(versesAt);
    readVerses();
    scanner.seek(end);
}

}  // namespace

void readJsonVerses(QByteArrayView json, const QString& field, const VerseSink& sink) {
    JsonScanner scanner(json);
    if (scanner.peek() != '[') {
        scanner.skipValue();
        scanner.finish();
        throw platform::RuntimeError(QStringLiteral("the input is not a JSON array of chapters"));
    }
    QString member = field;
    std::bitset<kLastChapter + 1> seen;
    scanner.readArray(
        [&](qsizetype chapter) { readChapter(scanner, chapter, seen, member, sink); });
    scanner.finish();
}

}  // namespace quranconv
