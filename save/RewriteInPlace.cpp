// SPDX-License-Identifier: GPL-3.0-or-later
#include "RewriteInPlace.h"

#include "FreshFile.h"
#include "SaveTarget.h"
#include "platform/SystemError.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>

namespace platform {

namespace {

// Complete and on the disk before anything of the old file is overwritten.
void copyInto(const FreshFile& backup, const QByteArray& old) {
    const int fd = backup.file().get();
    if (::fchmod(fd, 0600) != 0) {
        throw systemError(errno);
    }
    backup.file().writeAll(old, 0);
    if (::fsync(fd) != 0) {
        throw systemError(errno);
    }
}

void writeWhole(const FileDescriptor& file, const QByteArray& bytes) {
    file.writeAll(bytes, 0);
    if (::ftruncate(file.get(), off_t(bytes.size())) != 0 || ::fsync(file.get()) != 0) {
        throw systemError(errno);
    }
}

}  // namespace

void rewriteInPlace(const SaveTarget& target, const QByteArray& bytes,
                    const QString& backupFolder) {
    if (target.rewriteError() != 0) {
        throw systemError(target.rewriteError());
    }
    const QByteArray old = target.file().readAll();
    std::optional<FileDescriptor> folder;
    std::optional<FreshFile> backup;
    try {
        if (backupFolder.isEmpty()) {
            throw RuntimeError(QStringLiteral("there is no private folder"));
        }
        folder.emplace(
            ::open(QFile::encodeName(backupFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder->isOpen()) {
            throw systemError(errno);
        }
        backup.emplace(folder->get(), QByteArrayLiteral("backup-"), 0600);
        copyInto(*backup, old);
    } catch (const RuntimeError& error) {
        throw RuntimeError(
            QStringLiteral("It would be written over in place, and no copy of its old text "
                           "could be kept first (%1); it was left as it was.")
                .arg(error.reason()));
    }
    try {
        writeWhole(target.file(), bytes);
    } catch (const RuntimeError& error) {
        try {
            writeWhole(target.file(), old);
        } catch (const RuntimeError&) {
            backup->keep();
            throw RuntimeError(error.reason() + QStringLiteral(" Its old text is kept in \"") +
                               backupFolder + u'/' + QFile::decodeName(backup->name()) +
                               QStringLiteral("\"."));
        }
        throw;
    }
}

}  // namespace platform
