// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The save. QSaveFile writes a temporary file and moves it over the old one, or, with its direct
// write fallback, writes over the old text where no temporary file can be made. This adds: the move
// is made only where it keeps what the user sees of an existing file (its links, owner, group,
// permissions and extended attributes); elsewhere the file is rewritten in place, its old text
// first copied aside, so that neither a killed process nor a failed write leaves it cut short;
// links are followed to the file they name and its folder is held open, so that no folder on the
// path can be swapped in between; a pipe, a socket or a disk device is refused at once, and nothing
// is waited on or opened as a terminal.

namespace platform {

// Writes one print line to a file, as writeFileAtomically writes bytes. Throws RuntimeError, naming
// the reason, when the file cannot be created or written.
void printLineToFile(const QString& path, const QString& text);

// Writes bytes to path, or to the file a link there points to. A file already there is never seen
// cut short: it is replaced by renaming a complete new file over it where that keeps its links,
// owner, group, permissions and attributes, and otherwise rewritten in place once its old text is
// copied into the private folder (Hooks::privateFolder). A character device is written; a pipe, a
// socket or a disk device is refused at once. Throws RuntimeError, naming the reason.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
