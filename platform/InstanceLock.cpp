// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

namespace {

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool isOwnRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Reopens the file behind fd for reading, restoring the owner's read bit when it was taken away:
// a lock file the user can no longer open would otherwise let two copies run.
int reopenReadable(int fd) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    int readable = ::open(self.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (readable < 0 && errno == EACCES && ::chmod(self.constData(), 0600) == 0) {
        readable = ::open(self.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    }
    return readable;
}

// A descriptor that may be locked, or -1. The file is checked on the descriptor itself (fstat),
// so nothing swapped in between a check and the open is ever taken for it.
int openLockFile(const QByteArray& name) {
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | kOpenFlags, 0600);
    if (fd >= 0) {
        if (isOwnRegularFile(fd)) {
            return fd;
        }
        ::close(fd);
        return -1;
    }
    if (errno != EACCES) {
        return -1;
    }
    // Present but not writable: look at it without opening it for reading or writing first.
    const int path = ::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (path < 0) {
        return -1;
    }
    const int readable = isOwnRegularFile(path) ? reopenReadable(path) : -1;
    ::close(path);
    return readable;
}

}  // namespace

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing drops the lock
    }
}

QString InstanceLock::fileIn(const QString& folder) {
    return folder + QStringLiteral("/mirvane.lock");
}

bool InstanceLock::heldByAnother(const QString& folder) {
    if (fd_ >= 0 || folder.isEmpty()) {
        return false;
    }
    const int fd = openLockFile(QFile::encodeName(fileIn(folder)));
    if (fd < 0) {
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    fd_ = fd;
    return false;
}

}  // namespace platform
