// SPDX-License-Identifier: GPL-3.0-or-later
#include "RewriteInPlace.h"

#include "FreshFile.h"
#include "SaveTarget.h"
#include "platform/PrivateFolder.h"
#include "platform/SystemError.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <optional>

namespace save {

namespace {

constexpr qsizetype kBlockSize = 1024 * 1024;
// Enough of the file's name to tell whose backup it is, short enough that the whole name fits.
constexpr qsizetype kNameInBackup = 200;

QByteArray backupPrefix(const QByteArray& name) {
    QByteArray kept = name.left(kNameInBackup);
    // Not cut inside a UTF-8 character.
    if (kept.size() < name.size()) {
        while (!kept.isEmpty() && (uchar(name[kept.size()]) & 0xC0) == 0x80) {
            kept.chop(1);
        }
    }
    return QByteArrayLiteral("backup-") + kept + '-';
}

// Copies the data of from in [start, end) to the same place in to.
void copyRange(const platform::FileDescriptor& from, const platform::FileDescriptor& to,
               off_t start, off_t end, QByteArray& block) {
    for (off_t at = start; at < end;) {
        const size_t count = size_t(std::min<off_t>(block.size(), end - at));
        const ssize_t n = ::pread(from.get(), block.data(), count, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw platform::systemError(errno);
        }
        if (n == 0) {
            return;  // the file was cut short meanwhile
        }
        to.writeAll(QByteArrayView(block.constData(), n), at);
        at += n;
    }
}

// Makes to hold what from holds, to from's size, copying only where from has data: to must
// have no data of its own there. Then on the disk.
void copyFile(const platform::FileDescriptor& from, const platform::FileDescriptor& to) {
    struct stat st {};
    if (::fstat(from.get(), &st) != 0) {
        throw platform::systemError(errno);
    }
    QByteArray block(kBlockSize, Qt::Uninitialized);
    for (off_t at = 0; at < st.st_size;) {
        off_t data = ::lseek(from.get(), at, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) {
                break;  // only a hole is left
            }
            data = at;  // a file system that cannot tell holes has data everywhere
        }
        off_t hole = ::lseek(from.get(), data, SEEK_HOLE);
        if (hole < 0 || hole > st.st_size) {
            hole = st.st_size;
        }
        copyRange(from, to, data, hole, block);
        at = hole;
    }
    if (::ftruncate(to.get(), st.st_size) != 0 || ::fsync(to.get()) != 0) {
        throw platform::systemError(errno);
    }
}

void writeWhole(const platform::FileDescriptor& file, const QByteArray& bytes) {
    file.writeAll(bytes, 0);
    if (::ftruncate(file.get(), off_t(bytes.size())) != 0 || ::fsync(file.get()) != 0) {
        throw platform::systemError(errno);
    }
}

// Emptied first, so that where the old text had a hole no new text is left.
void putBack(const FreshFile& backup, const platform::FileDescriptor& file) {
    if (::ftruncate(file.get(), 0) != 0) {
        throw platform::systemError(errno);
    }
    copyFile(backup.file(), file);
}

}  // namespace

void rewriteInPlace(const SaveTarget& target, const QByteArray& bytes, const Backups& backups,
                    const BeforeCommit& beforeCommit) {
    if (target.rewriteError() != 0) {
        throw platform::systemError(target.rewriteError());
    }
    const auto* const privateFolder = std::get_if<BackupFolder>(&backups);
    const platform::PrivateFolder* folder =
        privateFolder != nullptr ? &(*privateFolder)() : nullptr;
    std::optional<FreshFile> backup;
    try {
        if (folder != nullptr && !folder->exists()) {
            throw platform::RuntimeError(QStringLiteral("there is no private folder"));
        }
        backup.emplace(folder != nullptr ? folder->descriptor() : target.folder(),
                       backupPrefix(target.name()), 0600);
        // Complete and on the disk before anything of the old file is overwritten.
        if (::fchmod(backup->file().get(), 0600) != 0) {
            throw platform::systemError(errno);
        }
        copyFile(target.file(), backup->file());
    } catch (const platform::RuntimeError& error) {
        throw platform::RuntimeError(
            QStringLiteral("It would be written over in place, and no copy of its old text "
                           "could be kept first (%1); it was left as it was.")
                .arg(error.reason()));
    }
    if (beforeCommit) {
        beforeCommit();
    }
    try {
        writeWhole(target.file(), bytes);
    } catch (const platform::RuntimeError& error) {
        try {
            putBack(*backup, target.file());
        } catch (const platform::RuntimeError&) {
            backup->keep();
            const QString name = QFile::decodeName(backup->name());
            const QString kept = folder != nullptr
                                     ? QString(u"in \"" + folder->path() + u'/' + name + u'"')
                                     : QString(u"beside it, in \"" + name + u'"');
            throw platform::RuntimeError(error.reason() + u" Its old text is kept " + kept + u'.');
        }
        throw;
    }
}

}  // namespace save
