// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplaceByRename.h"

#include "FreshFile.h"
#include "SaveTarget.h"
#include "platform/SystemError.h"

#include <QByteArrayList>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <optional>

namespace save {

namespace {

constexpr mode_t kPermissions = 07777;

// The names of the extended attributes of fd: none where the file system keeps none, nullopt
// where they cannot be read.
std::optional<QByteArrayList> attributeNames(int fd) {
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            return errno == ENOTSUP ? std::optional(QByteArrayList()) : std::nullopt;
        }
        QByteArray names(size, '\0');
        const ssize_t got = ::flistxattr(fd, names.data(), size_t(names.size()));
        if (got >= 0) {
            names.truncate(got);
            if (names.endsWith('\0')) {
                names.chop(1);
            }
            return names.isEmpty() ? QByteArrayList() : names.split('\0');
        }
        if (errno != ERANGE) {  // ERANGE: attributes were added in between
            return std::nullopt;
        }
    }
}

bool copyAttribute(int from, int to, const QByteArray& name) {
    for (;;) {
        const ssize_t size = ::fgetxattr(from, name.constData(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        QByteArray value(size, '\0');
        const ssize_t got = ::fgetxattr(from, name.constData(), value.data(), size_t(size));
        if (got >= 0) {
            return ::fsetxattr(to, name.constData(), value.constData(), size_t(got), 0) == 0;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

// The new file gets exactly the old one's attributes: any it was given on creation (such as a
// folder's default access list) that the old one lacks are removed.
bool copyAttributes(int from, int to) {
    const std::optional<QByteArrayList> wanted = attributeNames(from);
    if (!wanted) {
        return false;
    }
    for (const QByteArray& name : *wanted) {
        if (!copyAttribute(from, to, name)) {
            return false;
        }
    }
    const std::optional<QByteArrayList> given = attributeNames(to);
    if (!given) {
        return false;
    }
    for (const QByteArray& name : *given) {
        if (!wanted->contains(name) && ::fremovexattr(to, name.constData()) != 0) {
            return false;
        }
    }
    return true;
}

// In this order because a change of group clears the set-id bits, and the access list sets the
// group bits of the mode.
bool carryOver(const SaveTarget& target, int to) {
    const struct stat& old = target.status();
    struct stat now {};
    if (::fstat(to, &now) != 0 ||
        (now.st_gid != old.st_gid && ::fchown(to, uid_t(-1), old.st_gid) != 0) ||
        !copyAttributes(target.file().get(), to) || ::fchmod(to, old.st_mode & kPermissions) != 0 ||
        ::fstat(to, &now) != 0) {
        return false;
    }
    // The system may drop a set-group-id bit silently rather than fail.
    return now.st_gid == old.st_gid && (now.st_mode & kPermissions) == (old.st_mode & kPermissions);
}

}  // namespace

bool replaceByRename(const SaveTarget& target, const QByteArray& bytes,
                     const BeforeCommit& beforeCommit) {
    const bool existing = target.exists();
    if (existing && (target.status().st_nlink != 1 || target.status().st_uid != ::geteuid())) {
        return false;
    }
    std::optional<FreshFile> replacement;
    try {
        // Private until it takes the old file's permissions: others must not read it meanwhile.
        replacement.emplace(target.folder(), QByteArrayLiteral(".mirvane-"),
                            existing ? 0600 : 0666);
    } catch (const platform::RuntimeError&) {
        if (existing) {
            return false;
        }
        throw;
    }
    const int fd = replacement->file().get();
    // Written first, since writing clears set-id bits and file capabilities.
    replacement->file().writeAll(bytes, 0);
    if (existing && !carryOver(target, fd)) {
        return false;
    }
    if (::fsync(fd) != 0) {
        throw platform::systemError(errno);
    }
    if (beforeCommit) {
        beforeCommit();
    }
    const int error = replacement->renameTo(target.name());
    if (error != 0 && !existing) {
        throw platform::systemError(error);
    }
    return error == 0;
}

}  // namespace save
