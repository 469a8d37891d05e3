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
    // A character Windows-1252 cannot hold is refused like anything else the database cannot
    // hold, unless lossy: then it becomes "?", and is counted.
    explicit DatabaseConverter(bool lossy = false) : lossy_(lossy) {}

    // Throws platform::RuntimeError naming the chapter and verse of the first thing the database
    // cannot hold; nothing is returned then, so a caller never writes part of a database.
    [[nodiscard]] QByteArray convert(const QByteArray& json);
    // The characters the last conversion made "?".
    [[nodiscard]] qsizetype replaced() const { return replaced_; }

private:
    void addChapter(const QJsonValue& value, qsizetype position);
    void addVerse(int chapter, const QJsonValue& value, qsizetype position);

    bool lossy_;
    qsizetype replaced_ = 0;
    QByteArray database_;
    int previousChapter_ = 0;
    int previousVerse_ = 0;
};

}  // namespace quranconv
