// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveTarget.h"

#include "platform/SystemError.h"

#include <QByteArrayList>
#include <QFile>

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

namespace save {

namespace {

// As the kernel allows, so a loop of links ends in an error and not in a hang.
constexpr int kMaxLinks = 40;

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Checked on the name before anything is opened, and again on what was opened. The null device
// takes any text and never waits; every other device, a pipe or a socket may wait on a reader.
void refuseUnwritable(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        throw platform::RuntimeError(QStringLiteral("It is a folder."));
    }
    if (!S_ISREG(st.st_mode) && !(S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3))) {
        throw platform::RuntimeError(QStringLiteral("it is not a regular file"));
    }
}

// The names of a path in order; a trailing slash is a "." at the end, so that it must be a folder.
QByteArrayList namesOf(const QByteArray& path) {
    QByteArrayList names;
    for (const QByteArray& name : path.split('/')) {
        if (!name.isEmpty()) {
            names << name;
        }
    }
    if (path.endsWith('/')) {
        names << QByteArrayLiteral(".");
    }
    return names;
}

platform::FileDescriptor openFolder(const char* path) {
    platform::FileDescriptor folder(::open(path, kFolderFlags));
    if (!folder.isOpen()) {
        throw platform::systemError(errno);
    }
    return folder;
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): where anyone may add a
// name but only its owner may remove it, a link of a third user's may lead anywhere.
void refuseForeignLink(int folder, const struct stat& link) {
    struct stat holder {};
    if (::fstat(folder, &holder) != 0) {
        throw platform::systemError(errno);
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    if ((holder.st_mode & kShared) == kShared && link.st_uid != ::geteuid() &&
        link.st_uid != holder.st_uid) {
        throw platform::RuntimeError(QStringLiteral("the link there belongs to another user"));
    }
}

QByteArray readLink(int folder, const QByteArray& name) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    if (n < 0) {
        throw platform::systemError(errno);
    }
    if (n == target.size()) {
        throw platform::systemError(ENAMETOOLONG);
    }
    target.truncate(n);
    return target;
}

}  // namespace

SaveTarget::SaveTarget(const QString& path) {
    const QByteArray wanted = QFile::encodeName(path);
    QByteArrayList pending = namesOf(wanted);
    folder_ = openFolder(wanted.startsWith('/') ? "/" : ".");
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        const bool last = pending.isEmpty();
        if (::fstatat(folder(), name.constData(), &status_, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last) {
                name_ = name;
                return;
            }
            throw platform::systemError(errno);
        }
        if (S_ISLNK(status_.st_mode)) {
            if (++links > kMaxLinks) {
                throw platform::systemError(ELOOP);
            }
            refuseForeignLink(folder(), status_);
            const QByteArray target = readLink(folder(), name);
            if (target.startsWith('/')) {
                folder_ = openFolder("/");
            }
            pending = namesOf(target) + pending;
            continue;
        }
        if (last) {
            name_ = name;
            refuseUnwritable(status_);
            open();
            return;
        }
        // Never a link swapped in since the look above: that one would go unchecked.
        platform::FileDescriptor next(::openat(folder(), name.constData(), kFolderFlags));
        if (!next.isOpen()) {
            throw platform::systemError(errno);
        }
        folder_ = std::move(next);
    }
    throw platform::RuntimeError(QStringLiteral("It is a folder."));
}

int SaveTarget::writeError() const {
    return access_ == O_RDONLY ? rewriteError_ : 0;
}

// Read and write for a rewrite in place; failing that, enough to look at the file and copy its
// attributes, for a replacement. Opened without waiting, should a pipe have taken its place.
void SaveTarget::open() {
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    int error = 0;
    for (const int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
        file_ = platform::FileDescriptor(::openat(folder(), name_.constData(), access | kFlags));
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
        throw platform::systemError(error);
    }
    if (::fstat(file_.get(), &status_) != 0) {
        throw platform::systemError(errno);
    }
    refuseUnwritable(status_);
}

}  // namespace save
