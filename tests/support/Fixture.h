// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Writes bytes to path (replacing it) and returns the path; fails the program if it cannot.
QString writeFile(const QString& path, const QByteArray& bytes);

// Where the program keeps its lock in a private folder at that path.
[[nodiscard]] QString lockFileIn(const QString& folder);
// The whole content of path, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

// The records as a database in encoding holds them, each ended by its own "#", after the
// byte-order mark in UTF-8.
[[nodiscard]] QByteArray database(const QStringList& records,
                                  text::Encoding encoding = text::Encoding::Windows1252);
// count records of surat, keys "SSS.001" upwards, each key followed by a space and text, in which
// %1 stands for the ayat's number.
[[nodiscard]] QStringList numberedRecords(int surat, int count,
                                          const QString& text = QStringLiteral("text %1"));
// The records as the results box lists them: each one after a blank line.
[[nodiscard]] QString listed(const QStringList& records);

}  // namespace testsupport
