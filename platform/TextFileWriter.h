#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes one print line (the text, then CR LF) as 8-bit Windows-1252 text. An existing file is
// replaced only once the new one is completely written, so a failed write never empties it.
// Throws RuntimeError, naming the reason, when the file cannot be created or written.
void printLineToFile(const QString& path, const QString& text);

// Writes bytes to path with the same guarantee.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
