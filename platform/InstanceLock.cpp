// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include "PrivateFolder.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/file.h>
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

// Reopens the file behind fd for reading, restoring the owner's read bit when it was taken away:
// a lock file the user can no longer open would otherwise let two copies run.
FileDescriptor reopenReadable(int fd) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    FileDescriptor readable(::open(self.constData(), kReadFlags));
    if (!readable.isOpen() && errno == EACCES && ::chmod(self.constData(), 0600) == 0) {
        readable = FileDescriptor(::open(self.constData(), kReadFlags));
    }
    return readable;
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
    return path.isOpen() && isOwnRegularFile(path.get()) ? reopenReadable(path.get())
                                                         : FileDescriptor();
}

}  // namespace

bool InstanceLock::heldByAnother(const PrivateFolder& folder) {
    if (lock_.isOpen() || !folder.exists()) {
        return false;
    }
    FileDescriptor file = openLockFile(folder);
    if (!file.isOpen()) {
        return false;
    }
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK;
    }
    lock_ = std::move(file);  // held until this goes: closing drops the lock
    return false;
}

}  // namespace platform
