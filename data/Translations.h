// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <variant>

namespace data {

// One installed text, as the index beside the program names it.
struct Translation {
    QString code;            // what --translation takes: "en", "fr", "ar", "transliteration"...
    QString language;        // in English
    QString nativeLanguage;  // in itself
    QString translator;
    QString source;
    QString file;  // the database's name in the program's folder
};

// The index of the installed texts, translations.tsv in the program's folder: UTF-8, one text a
// line, six fields separated by tabs (the members of Translation, in order), the default (en)
// first.
class Translations {
public:
    static constexpr QStringView kFileName = u"translations.tsv";

    // The index in programFolder, or the line that says why it cannot be had.
    [[nodiscard]] static std::variant<Translations, QString> read(const QString& programFolder);

    [[nodiscard]] const QList<Translation>& entries() const { return entries_; }
    // The text with code; null when none has it.
    [[nodiscard]] const Translation* find(QStringView code) const;

private:
    QList<Translation> entries_;
};

}  // namespace data
