// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>
#include <variant>

namespace platform {
class PrivateFolder;
}

namespace save {

class SaveTarget;

// The private folder a file rewritten in place keeps its old text in meanwhile. It is asked for
// only then, so that a write that needs no backup opens, or makes, no folder of the user's.
using BackupFolder = std::function<const platform::PrivateFolder&()>;

// Keeps the old text beside the file, in its own folder, rather than in a private one: on the same
// file system it outlives a killed process and a restart, and is found where the file is.
struct BesideTheFile {};

// Where a file rewritten in place keeps its old text meanwhile.
using Backups = std::variant<BackupFolder, BesideTheFile>;

// Called at the last moment a write can still be given up: the new text is ready and nothing of
// the old file has changed. It may throw platform::RuntimeError to leave everything as it was (a
// program stopped by a signal meanwhile); none is the same as one that never throws.
using BeforeCommit = std::function<void()>;

// Writes bytes over the existing regular file target holds open, so that it keeps its inode and
// with it its links, owner, group, permissions and attributes. The old text is first copied (mode
// 0600) into the backups' folder, as "backup-", the file's name, "-" and six letters and digits,
// and that copy is removed once the new text is complete: if the process is killed on the way, the
// old text survives there. A write that fails puts the old text back, and the copy is kept only
// should that fail too. The copies go in blocks of a fixed size and keep the holes of a sparse
// file, so memory stays bounded whatever the file's size. Throws platform::RuntimeError; when no
// copy can be made, none is wanted (no private folder) or it does not fit, the file is left
// untouched. beforeCommit runs once the copy is made.
void rewriteInPlace(const SaveTarget& target, const QByteArray& bytes, const Backups& backups,
                    const BeforeCommit& beforeCommit = {});

}  // namespace save
