// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFileWriter.h"

#include "ReplaceByRename.h"
#include "RewriteInPlace.h"
#include "SaveTarget.h"
#include "platform/SystemError.h"
#include "text/PrintLine.h"

namespace save {

// Turns a line into bytes, then picks one of three ways to write them: straight to a device, by
// renaming a new file into place or, when replaceByRename returns false, by rewriting the file.
void printLineToFile(const QString& path, const QString& text, text::Encoding encoding,
                     const BackupFolder& backups) {
    writeFileAtomically(path, text::printLine(text, encoding), backups);
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, const Backups& backups,
                         const BeforeCommit& beforeCommit) {
    const SaveTarget target(path);
    if (target.isDevice()) {
        if (target.writeError() != 0) {
            throw platform::systemError(target.writeError());
        }
        // Runs before any byte goes out, since a device write cannot be taken back.
        if (beforeCommit) {
            beforeCommit();
        }
        target.file().writeAll(bytes, -1);
    } else if (!replaceByRename(target, bytes, beforeCommit)) {
        rewriteInPlace(target, bytes, backups, beforeCommit);
    }
}

}  // namespace save
