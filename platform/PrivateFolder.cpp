// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFolder.h"

#include "text/TerminalText.h"

#include <QFile>
#include <QtDebug>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Opens a folder to keep this user's files in and pairs its descriptor with its path. choose()
// descends one name at a time, each step opened relative to the descriptor checked just before, so
// renaming a parent midway cannot redirect it. A refused step gives a closed descriptor, which the
// next step passes on.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The folder's mode, when it is a folder of this user's.
std::optional<mode_t> modeOfOwn(const FileDescriptor& folder) {
    struct stat st {};
    if (!folder.isOpen() || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid()) {
        return std::nullopt;
    }
    return st.st_mode & 07777;
}

// Whoever else may write a folder may also rename or replace what is in it.
bool ownedSafely(const FileDescriptor& folder) {
    const std::optional<mode_t> mode = modeOfOwn(folder);
    return mode && (*mode & (S_IWGRP | S_IWOTH)) == 0;
}

FileDescriptor checked(FileDescriptor folder) {
    return ownedSafely(folder) ? std::move(folder) : FileDescriptor();
}

FileDescriptor openFolder(const QString& path, int flags = 0) {
    if (!path.startsWith(u'/')) {
        return {};
    }
    return FileDescriptor(::open(QFile::encodeName(path).constData(), kFolderFlags | flags));
}

// As Qt takes a runtime folder, so that one it would refuse, and replace by one it makes itself,
// is never the program's either: a folder itself, not a link, the user's and open to nobody else.
FileDescriptor openRuntime(const QString& path) {
    FileDescriptor folder = openFolder(path, O_NOFOLLOW);
    const std::optional<mode_t> mode = modeOfOwn(folder);
    return mode && (*mode & 0777) == 0700 ? std::move(folder) : FileDescriptor();
}

// A link in a folder that only the user may change was put there by the user, who owns it: it is
// followed as the system would follow it, and where it leads is checked as any folder is. Any
// other link is not followed.
FileDescriptor openStep(const FileDescriptor& parent, const char* name) {
    if (!parent.isOpen() || (::mkdirat(parent.get(), name, 0700) != 0 && errno != EEXIST)) {
        return {};
    }
    struct stat st {};
    const bool ownLink = ::fstatat(parent.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISLNK(st.st_mode) && st.st_uid == ::geteuid();
    return checked(
        FileDescriptor(::openat(parent.get(), name, kFolderFlags | (ownLink ? 0 : O_NOFOLLOW))));
}

// $HOME as the user's shell and programs take it, when it is a folder of this user's; otherwise
// (after su or sudo it may still be the caller's) the home the password database gives.
QString homeOfUser() {
    const QString home = qEnvironmentVariable("HOME");
    if (modeOfOwn(openFolder(home))) {
        return home;
    }
    const struct passwd* user = ::getpwuid(::geteuid());
    return user != nullptr ? QFile::decodeName(user->pw_dir) : QString();
}

// The folder checkRuntimeFolderForQt() put in $XDG_RUNTIME_DIR, if it did.
QString& givenToQt() {
    static QString path;
    return path;
}

}  // namespace

PrivateFolder::PrivateFolder(FileDescriptor folder, QString path)
    : folder_(std::move(folder)), path_(std::move(path)) {}

PrivateFolder PrivateFolder::choose(const QString& runtime, const QString& home) {
    if (FileDescriptor folder = openStep(openRuntime(runtime), "mirvane"); folder.isOpen()) {
        return {std::move(folder), runtime + QStringLiteral("/mirvane")};
    }
    FileDescriptor folder = openStep(openStep(checked(openFolder(home)), ".cache"), "mirvane");
    if (!folder.isOpen()) {
        return {};
    }
    return {std::move(folder), home + QStringLiteral("/.cache/mirvane")};
}

PrivateFolder PrivateFolder::ofUser() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The folder below home that Qt was given is no runtime folder to make one in.
    if (runtime == givenToQt()) {
        runtime.clear();
    }
    return choose(runtime, homeOfUser());
}

void PrivateFolder::checkRuntimeFolderForQt(bool mayMakeOwn) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && openRuntime(runtime).isOpen()) {
        return;
    }
    if (!runtime.isEmpty()) {
        qWarning(
            "XDG_RUNTIME_DIR %ls is not a folder of this user's with mode 0700, so it is not used",
            qUtf16Printable(text::quotedForTerminal(runtime)));
    }
    // Without one, Qt makes a folder of its own below $TMPDIR, which nothing checked: it gets the
    // program's own below home instead, the one the lock then goes in.
    const PrivateFolder own = mayMakeOwn ? choose(QString(), homeOfUser()) : PrivateFolder();
    if (own.exists() && openRuntime(own.path()).isOpen()) {
        givenToQt() = own.path();
        ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(own.path()).constData(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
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
