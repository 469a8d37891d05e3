// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class PrivateFolder;

// One print line: the text, then CR LF, as 8-bit Windows-1252 text.
[[nodiscard]] QByteArray printLine(const QString& text);

// Writes one print line to a file, as writeFileAtomically writes bytes. Throws RuntimeError, naming
// the reason, when the file cannot be created or written.
void printLineToFile(const QString& path, const QString& text, const PrivateFolder& backups);

// Writes bytes to path, or to the file a link there points to, where the kernel would follow that
// link (SaveTarget). A file already there is never seen cut short: it is replaced by renaming a
// complete new file over it where that keeps its links, owner, group, permissions and attributes,
// and otherwise rewritten in place once its old text is copied into backups; with no backups such a
// file is left as it was. The null device is written; a pipe, a socket or any other device is
// refused at once. Throws RuntimeError, naming the reason.
void writeFileAtomically(const QString& path, const QByteArray& bytes,
                         const PrivateFolder& backups);

}  // namespace platform
