// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateFolder.h"

#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

namespace {

// lstat, so that a link is never taken for the folder it points to.
bool isOwnFolder(const QString& path, mode_t forbidden) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & forbidden) == 0;
}

bool makeFolder(const QString& path) {
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

QString ownSubfolder(const QString& parent) {
    const QString folder = parent + QStringLiteral("/mirvane");
    return makeFolder(folder) && isOwnFolder(folder, S_IWGRP | S_IWOTH) ? folder : QString();
}

}  // namespace

QString choosePrivateFolder(const QString& runtime, const QString& home) {
    if (runtime.startsWith(u'/') && isOwnFolder(runtime, S_IRWXG | S_IRWXO)) {
        if (QString folder = ownSubfolder(runtime); !folder.isEmpty()) {
            return folder;
        }
    }
    if (!home.startsWith(u'/')) {
        return {};
    }
    const QString cache = home + QStringLiteral("/.cache");
    return makeFolder(cache) ? ownSubfolder(cache) : QString();
}

QString userPrivateFolder() {
    const struct passwd* user = ::getpwuid(::geteuid());
    return choosePrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                               user != nullptr ? QFile::decodeName(user->pw_dir) : QString());
}

}  // namespace platform
