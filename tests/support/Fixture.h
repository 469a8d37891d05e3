#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Writes bytes to path (replacing it) and returns the path; fails the program if it cannot.
QString writeFile(const QString& path, const QByteArray& bytes);
// The whole content of path, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

}  // namespace testsupport
