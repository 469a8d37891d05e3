// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFolder.h"

#include <QFile>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace platform {

namespace {

// Opens a folder to keep this user's files in and pairs its descriptor with its path. choose()
// descends one name at a time, each step opened relative to the descriptor checked just before, so
// renaming a parent midway cannot redirect it. A refused step gives a closed descriptor, which the
// next step passes on.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Whoever else may write a folder may also rename or replace what is in it.
bool ownedSafely(const FileDescriptor& folder) {
    struct stat st {};
    // Mode 0755 passes; 0775 does not, since its group write bit (0020) remains.
    return folder.isOpen() && ::fstat(folder.get(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

FileDescriptor checked(FileDescriptor folder) {
    return ownedSafely(folder) ? std::move(folder) : FileDescriptor();
}

FileDescriptor openBase(const QString& path) {
    // An empty or relative path stops here; the latter would depend on the working directory.
    if (!path.startsWith(u'/')) {
        return {};
    }
    return checked(FileDescriptor(::open(QFile::encodeName(path).constData(), kFolderFlags)));
}

FileDescriptor openStep(const FileDescriptor& parent, const char* name) {
    // A folder already there (EEXIST) is accepted, subject to the same check as a new one.
    if (!parent.isOpen() || (::mkdirat(parent.get(), name, 0700) != 0 && errno != EEXIST)) {
        return {};
    }
    // A symbolic link in name's place makes the open fail; only the base path may go through
    // links.
    return checked(FileDescriptor(::openat(parent.get(), name, kFolderFlags | O_NOFOLLOW)));
}

}  // namespace

PrivateFolder::PrivateFolder(FileDescriptor folder, QString path)
    : folder_(std::move(folder)), path_(std::move(path)) {}

PrivateFolder PrivateFolder::choose(const QString& runtime, const QString& home) {
    if (FileDescriptor folder = openStep(openBase(runtime), "mirvane"); folder.isOpen()) {
        return {std::move(folder), runtime + QStringLiteral("/mirvane")};
    }
    FileDescriptor folder = openStep(openStep(openBase(home), ".cache"), "mirvane");
    if (!folder.isOpen()) {
        return {};
    }
    return {std::move(folder), home + QStringLiteral("/.cache/mirvane")};
}

PrivateFolder PrivateFolder::ofUser() {
    const struct passwd* user = ::getpwuid(::geteuid());
    // An unset variable or a user without a passwd entry gives an empty path, which openBase()
    // refuses.
    return choose(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                  user != nullptr ? QFile::decodeName(user->pw_dir) : QString());
}

PrivateFolder PrivateFolder::at(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    FileDescriptor folder(::open(QFile::encodeName(path).constData(), kFolderFlags));
    if (!folder.isOpen()) {
        return {};
    }
    return {std::move(folder), path};
}

}  // namespace platform
