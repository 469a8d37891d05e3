// SPDX-License-Identifier: GPL-3.0-or-later
// Turns quran-json's lists of chapters into the command line's table of surat names (see
// cli/QuranJsonNames.h), a C++ source:
//     suratnames <output.cpp> [<chapters/index.json> [<chapters/CODE/index.json>...]]
// The first list gives each surat's transliteration and Arabic name, every other one the name in
// its language. With no list the table is empty.
#include "platform/SmallFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

// Each list must have exactly this many entries; chapter n is then taken from array index n - 1,
// so index 0 to 113 exists for every n main asks for.
constexpr int kSurats = 114;
// A list of 114 chapters is some 25 KB.
constexpr qsizetype kMaxListBytes = 1024 * 1024;

// One row of the generated table. field is the bare enumerator name that main writes after
// "QuranJsonName::Field::", and it points at a string literal, so nothing has to free it.
struct Name {
    int surat;
    const char* field;
    QString text;
};

// Ends the tool with status 1. It never returns, so the checks that call it need no else branch:
// the code below a failed check is not reached.
[[noreturn]] void refuse(const QString& line) {
    std::fputs(qPrintable(u"suratnames: " + line + u'\n'), stderr);
    std::exit(1);
}

// Only the list as a whole is checked here: its size, its JSON syntax and its number of entries.
// The entries themselves are checked one by one in member.
QJsonArray chapters(const QString& path) {
    std::variant<QByteArray, platform::SmallFile::Failure> bytes =
        platform::SmallFile::read(path, kMaxListBytes);
    if (!std::holds_alternative<QByteArray>(bytes)) {
        refuse(path + u" cannot be read, or is not a regular file of at most 1 MB");
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(std::get<QByteArray>(bytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() != kSurats) {
        refuse(path + u" is not a JSON array of 114 chapters");
    }
    return document.array();
}

// The member key of chapter number, trimmed; refused unless it is text without control
// characters.
QString member(const QJsonValue& chapter, int number, const char* key, const QString& path) {
    // A missing key, a value that is not a string and text made of blanks alone all end up empty
    // here, so one isEmpty test below covers the three.
    const QString text = chapter[QLatin1String(key)].toString().trimmed();
    // A tab or newline at either end is already trimmed away, while one inside the text is
    // refused. Format characters, such as the right-to-left mark U+200F, are refused too, as
    // nobody would see them in a name.
    const bool clean = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.category() != QChar::Other_Control && c.category() != QChar::Other_Format;
    });
    // The id must agree with the position, so a list in another order is refused rather than
    // giving one surat's name to another. A missing id reads as 0, which matches no chapter.
    if (chapter[u"id"].toInt() != number || text.isEmpty() || !clean) {
        refuse(path + u", chapter " + QString::number(number) + u": no id " +
               QString::number(number) + u" or no plain \"" + QLatin1String(key) + u'"');
    }
    return text;
}

// text as the inside of a C++ u"" literal: printable ASCII as it is, the rest escaped.
QByteArray literal(const QString& text) {
    QByteArray inside;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            inside += char(c);
        } else {
            inside += (c > 0xffff ? "\\U" + QByteArray::number(c, 16).rightJustified(8, '0')
                                  : "\\u" + QByteArray::number(c, 16).rightJustified(4, '0'));
        }
    }
    return inside;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        refuse(QStringLiteral("usage: suratnames <output.cpp> [<index.json>...]"));
    }
    QList<Name> names;
    // Skips a text the surat already has, whatever its field, so the first list to give it decides
    // the field: a translation spelt exactly like the transliteration adds no row. The same text
    // under another surat is kept.
    const auto add = [&](int surat, const char* field, const QString& text) {
        for (const Name& name : names) {
            if (name.surat == surat && name.text == text) {
                return;
            }
        }
        names.append({surat, field, text});
    };
    for (int list = 2; list < argc; ++list) {
        const QString path = QString::fromLocal8Bit(argv[list]);
        const QJsonArray all = chapters(path);
        for (int number = 1; number <= kSurats; ++number) {
            const QJsonValue chapter = all[number - 1];
            if (list == 2) {
                add(number, "Transliteration", member(chapter, number, "transliteration", path));
                add(number, "Arabic", member(chapter, number, "name", path));
            } else {
                add(number, "Translation", member(chapter, number, "translation", path));
            }
        }
    }
    // The names were gathered list by list. The sort must be stable to keep each surat's rows in
    // the order added: transliteration, Arabic, then translations in argument order.
    std::stable_sort(names.begin(), names.end(),
                     [](const Name& a, const Name& b) { return a.surat < b.surat; });

    QByteArray source =
        "// Made by tools/suratnames from quran-json's lists of chapters at build time.\n"
        "#include \"cli/QuranJsonNames.h\"\n\nnamespace cli {\n\n";
    // C++ has no array of zero elements, so an empty table needs a function that returns an empty
    // span.
    if (names.isEmpty()) {
        source += "std::span<const QuranJsonName> quranJsonNames() {\n    return {};\n}\n";
    } else {
        source += "namespace {\n\nconst QuranJsonName kNames[] = {\n";
        for (const Name& name : names) {
            source += "    {" + QByteArray::number(name.surat) +
                      ", QuranJsonName::Field::" + name.field + ", u\"" + literal(name.text) +
                      "\"},\n";
        }
        source +=
            "};\n\n}  // namespace\n\nstd::span<const QuranJsonName> quranJsonNames() {\n"
            "    return kNames;\n}\n";
    }
    source += "\n}  // namespace cli\n";

    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    // The data goes to a temporary file that replaces the target only in commit, so a failed write
    // leaves an earlier output as it was.
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() ||
        !output.commit()) {
        refuse(output.fileName() + u" cannot be written: " + output.errorString());
    }
    return 0;
}
