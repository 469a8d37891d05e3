// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace quranconv {

// Turns a JSON array of chapters, each holding its verses, into the bytes of quran.txt: one
// "SSS.AAA text#" record per verse in file order, as 8-bit Windows-1252 text.
class DatabaseConverter {
public:
    // Throws platform::RuntimeError naming the chapter and verse of the first thing the database
    // cannot hold; nothing is returned then, so a caller never writes part of a database.
    [[nodiscard]] QByteArray convert(const QByteArray& json);

private:
    void addChapter(const QJsonValue& value, qsizetype position);
    void addVerse(int chapter, const QJsonValue& value, qsizetype position);

    QByteArray database_;
    int previousChapter_ = 0;
    int previousVerse_ = 0;
};

}  // namespace quranconv
