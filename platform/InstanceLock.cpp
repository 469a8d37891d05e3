// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include "PrivateFolder.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace platform {

namespace {

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool isOwnRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Reopens the file behind fd for writing, which a write lock needs, restoring the owner's bits when
// they were taken away: a lock file the user can no longer open would otherwise let two copies run.
FileDescriptor reopenWritable(int fd) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    constexpr int kWriteFlags = O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    return ::chmod(self.constData(), 0600) == 0
               ? FileDescriptor(::open(self.constData(), kWriteFlags))
               : FileDescriptor();
}

constexpr quint64 kByteMask = 0x1FFFFFFFFFFFFFFFULL;

// The bytes of the lock file that stand for the database at path, in ascending order as every copy
// takes them, so that two copies started together never each hold one the other needs. One for its
// canonical path, so that a database rewritten by rename (a new file under the old name) keeps its
// lock, and one for its device and inode, so that every name of one file (a hard link, a bind
// mount) takes it too. Byte 0 is for no database at all.
QList<off_t> lockedBytes(const QString& path) {
    if (path.isEmpty()) {
        return {0};
    }
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    const QByteArray name = QFile::encodeName(
        canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
    const QByteArray digest = QCryptographicHash::hash(name, QCryptographicHash::Sha256);
    // Paths in the upper half of the positive offsets, identities in the lower.
    QList<off_t> bytes{
        off_t((kByteMask + 1) * 2 + (qFromBigEndian<quint64>(digest.constData()) & kByteMask))};
    const FileDescriptor file(
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (file.isOpen() && ::fstat(file.get(), &st) == 0) {
        const quint64 mixed = (quint64(st.st_dev) * 0x9E3779B97F4A7C15ULL) ^ quint64(st.st_ino);
        bytes.prepend(off_t(1 + (mixed & kByteMask)));
    }
    return bytes;
}

// A descriptor that may be locked, or none. The file is checked on the descriptor itself (fstat),
// so nothing swapped in between a check and the open is ever taken for it.
FileDescriptor openLockFile(const PrivateFolder& folder) {
    FileDescriptor file(::openat(folder.descriptor(), InstanceLock::kFileName,
                                 O_RDWR | O_CREAT | kOpenFlags, 0600));
    if (file.isOpen()) {
        return isOwnRegularFile(file.get()) ? std::move(file) : FileDescriptor();
    }
    if (errno != EACCES) {
        return {};
    }
    // Present but not writable: look at it without opening it for reading or writing first.
    const FileDescriptor path(
        ::openat(folder.descriptor(), InstanceLock::kFileName, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return path.isOpen() && isOwnRegularFile(path.get()) ? reopenWritable(path.get())
                                                         : FileDescriptor();
}

}  // namespace

bool InstanceLock::heldByAnother(const PrivateFolder& folder, const QString& databasePath) {
    if (lock_.isOpen() || !folder.exists()) {
        return false;
    }
    FileDescriptor file = openLockFile(folder);
    if (!file.isOpen()) {
        return false;
    }
    // Locks of the open file description, not of the process: dropped when the descriptor
    // closes, and each taken by one copy only even when several start together. Should one be
    // held already, those taken before it go with the descriptor.
    for (const off_t at : lockedBytes(databasePath)) {
        struct flock byte {};
        byte.l_type = F_WRLCK;
        byte.l_whence = SEEK_SET;
        byte.l_start = at;
        byte.l_len = 1;
        if (::fcntl(file.get(), F_OFD_SETLK, &byte) != 0) {
            return errno == EAGAIN || errno == EACCES;
        }
    }
    lock_ = std::move(file);  // held until this goes: closing drops the locks
    return false;
}

}  // namespace platform
