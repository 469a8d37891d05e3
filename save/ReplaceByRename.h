// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RewriteInPlace.h"

#include <QByteArray>

namespace save {

class SaveTarget;

// Writes bytes to a new file beside target's and renames it into target's place, carrying over
// the group, the permissions and the extended attributes of a file already there. Answers false,
// leaving everything as it was, where a replacement would change what the user sees of an existing
// file: another owner's, one with other links, one whose group, permissions or attributes will not
// carry over, or one in a folder that refuses new files. Throws platform::RuntimeError when the new
// text cannot be written, or when a new file cannot be made. beforeCommit runs just before the
// rename, and the new file is removed should it throw.
[[nodiscard]] bool replaceByRename(const SaveTarget& target, const QByteArray& bytes,
                                   const BeforeCommit& beforeCommit = {});

}  // namespace save
