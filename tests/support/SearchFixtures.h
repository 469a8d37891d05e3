// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Databases and expected texts shared by the search tests.
namespace testsupport {

inline const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// A small Windows-1252 database: a line break inside a record, a capital outside ASCII, a stray
// record of surat 2 after surat 3, and text after the last "#".
inline const QByteArray kVerses =
    "001.001 In the Name of Allah, the Merciful.#"
    "001.002 Praise be to Allah, Lord of the worlds, lord of lords.#"
    "002.001 Alif Lam Mim.\r\nA second line of the same verse.#"
    "002.002 This is the Book; the Lord has no doubt.#"
    "003.001 Alif Lam Mim, caf\xC9 CAF\xC9.#"
    "002.003 A stray record of surat two, with Lord.#"
    "tail after the last mark: Lord mercy";

// The records of kVerses as a search finds them: decoded, without their "#".
inline const QString r1 = QStringLiteral("001.001 In the Name of Allah, the Merciful.");
inline const QString r2 =
    QStringLiteral("001.002 Praise be to Allah, Lord of the worlds, lord of lords.");
inline const QString r3 =
    QStringLiteral("002.001 Alif Lam Mim.\r\nA second line of the same verse.");
inline const QString r4 = QStringLiteral("002.002 This is the Book; the Lord has no doubt.");
inline const QString r5 = QStringLiteral("003.001 Alif Lam Mim, caf\u00C9 CAF\u00C9.");
inline const QString r6 = QStringLiteral("002.003 A stray record of surat two, with Lord.");

// The first count records of a numbered database: 300 ayats to a surat, every one with "verse".
inline QStringList verses(int count) {
    QStringList records;
    for (int surat = 1; records.size() < count; ++surat) {
        records += numberedRecords(surat, qMin<int>(300, count - records.size()),
                                   QStringLiteral("verse number %1"));
    }
    return records;
}

inline QByteArray numbered(int count) {
    return database(verses(count));
}

// The result text of a search that every record of numbered(count) matches.
inline QString allNumbered(int count) {
    return listed(verses(count));
}

inline QString found(const QString& text, int count, const QString& surat = QString()) {
    return QStringLiteral("Your search for \"") + text + u'"' +
           (surat.isEmpty() ? QString() : QStringLiteral(" in \"") + surat + u'"') +
           QStringLiteral(" returned ") + QString::number(count) + QStringLiteral(" results !");
}

inline QString notFound(const QString& text) {
    return QStringLiteral("Your search for ") + text + QStringLiteral(" returned no results !");
}

}  // namespace testsupport
