// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Databases and expected texts shared by the search tests.
namespace testsupport {

inline const QString kCrLf2 = QStringLiteral("\r\n\r\n");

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
