// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteOrderMark.h"

#include "FileDescriptor.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Opens the path before checking its type, then examines and reads through that one descriptor, so
// the file tested is the file read even if the path is replaced meanwhile.
bool startsWithUtf8Mark(const QString& path) {
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!file.isOpen() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    unsigned char head[3] = {};
    // A file of two bytes gives a short count and so false.
    return ::pread(file.get(), head, sizeof head, 0) == sizeof head && head[0] == 0xEF &&
           head[1] == 0xBB && head[2] == 0xBF;
}

}  // namespace platform
