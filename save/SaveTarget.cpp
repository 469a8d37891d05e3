// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveTarget.h"

#include "platform/SystemError.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

namespace platform {

namespace {

// As the kernel allows, so a loop of links ends in an error and not in a hang.
constexpr int kMaxLinks = 40;

// Checked on the name before anything is opened, and again on what was opened.
void refuseUnwritable(mode_t mode) {
    if (S_ISDIR(mode)) {
        throw RuntimeError(QStringLiteral("It is a folder."));
    }
    if (S_ISFIFO(mode)) {
        throw RuntimeError(QStringLiteral("It is a pipe, not a file."));
    }
    if (S_ISSOCK(mode)) {
        throw RuntimeError(QStringLiteral("It is a socket, not a file."));
    }
    if (S_ISBLK(mode)) {
        throw RuntimeError(QStringLiteral("It is a disk device, not a file."));
    }
}

QByteArray readLink(int folder, const QByteArray& name) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    if (n < 0) {
        throw systemError(errno);
    }
    if (n == target.size()) {
        throw systemError(ENAMETOOLONG);
    }
    target.truncate(n);
    return target;
}

}  // namespace

SaveTarget::SaveTarget(const QString& path) {
    QByteArray wanted = QFile::encodeName(path);
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        const qsizetype slash = wanted.lastIndexOf('/');
        const QByteArray folderPath = slash < 0    ? QByteArray(".")
                                      : slash == 0 ? QByteArray("/")
                                                   : wanted.left(slash);
        name_ = wanted.mid(slash + 1);
        if (name_.isEmpty()) {
            throw RuntimeError(QStringLiteral("It is a folder."));
        }
        folder_ = FileDescriptor(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.isOpen()) {
            throw systemError(errno);
        }
        if (::fstatat(folder(), name_.constData(), &status_, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                return;
            }
            throw systemError(errno);
        }
        if (!S_ISLNK(status_.st_mode)) {
            refuseUnwritable(status_.st_mode);
            open();
            return;
        }
        const QByteArray target = readLink(folder(), name_);
        wanted = target.startsWith('/') ? target : folderPath + '/' + target;
    }
    throw systemError(ELOOP);
}

int SaveTarget::writeError() const {
    return access_ == O_RDONLY ? rewriteError_ : 0;
}

// Read and write for a rewrite in place; failing that, enough to look at the file and copy its
// attributes, for a replacement.
void SaveTarget::open() {
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    int error = 0;
    for (const int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
        file_ = FileDescriptor(::openat(folder(), name_.constData(), access | kFlags));
        if (file_.isOpen()) {
            access_ = access;
            break;
        }
        error = errno;
        if (access == O_RDWR) {
            rewriteError_ = error;
        }
        if (error != EACCES && error != EPERM && error != EROFS && error != ETXTBSY) {
            break;
        }
    }
    if (!file_.isOpen()) {
        throw systemError(error);
    }
    if (::fstat(file_.get(), &status_) != 0) {
        throw systemError(errno);
    }
    refuseUnwritable(status_.st_mode);
    // Only the open had to be kept from waiting: a device is then written as it wants.
    const int flags = ::fcntl(file_.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file_.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        throw systemError(errno);
    }
}

}  // namespace platform
