// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExecutableFolder.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>
#include <climits>

namespace platform {

QString executableFolder() {
    QByteArray path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    // readlink cuts a long path silently, so a completely filled buffer may hold only part of it
    // and counts as failure.
    if (n <= 0 || n == path.size() || path[0] != '/') {
        return {};
    }
    path.truncate(n);
    const qsizetype slash = path.lastIndexOf('/');
    // For "/app" the slash is at 0 and left(0) would be empty, which callers read as failure.
    return QFile::decodeName(slash == 0 ? QByteArray("/") : path.left(slash));
}

QString executableFolderUnknown() {
    return QStringLiteral(
        "the program's own folder cannot be found (/proc/self/exe cannot be read)");
}

}  // namespace platform
