// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RewriteInPlace.h"
#include "text/Encoding.h"

#include <QByteArray>
#include <QString>

// The save. QSaveFile writes a temporary file and moves it over the old one, or, with its direct
// write fallback, writes over the old text where no temporary file can be made. This adds: the move
// is made only where it keeps what the user sees of an existing file (its links, owner, group,
// permissions and extended attributes); elsewhere the file is rewritten in place, its old text
// first copied in blocks into the user's private folder (or beside it, where the caller asks), so
// that a failed write puts it back, a killed process leaves it in that copy, and no file is ever
// held in memory; links are followed one name at a time and only where the kernel's protection of
// shared sticky folders would follow them, each folder held open so that none on the path can be
// swapped in between; only regular files and the null device are written, so nothing is ever waited
// on.

namespace save {

// Writes one print line in encoding to a file, as writeFileAtomically writes bytes. Throws
// platform::RuntimeError, naming the reason, when the file cannot be created or written.
void printLineToFile(const QString& path, const QString& text, text::Encoding encoding,
                     const BackupFolder& backups);

// Writes bytes to path, or to the file a link there points to, where the kernel would follow that
// link (SaveTarget). A file already there is never seen cut short: it is replaced by renaming a
// complete new file over it where that keeps its links, owner, group, permissions and attributes,
// and otherwise rewritten in place once its old text is copied where backups say; with no private
// folder such a file is left as it was. The null device is written; a pipe, a socket or any other
// device is refused at once. Throws platform::RuntimeError, naming the reason. beforeCommit runs at
// the last moment the write can be given up with everything left as it was.
void writeFileAtomically(const QString& path, const QByteArray& bytes, const Backups& backups,
                         const BeforeCommit& beforeCommit = {});

}  // namespace save
