// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallFile.h"

#include "FileDescriptor.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

// A file that shrinks after the size check is no failure: the bytes that could be read are
// returned.
std::variant<QByteArray, SmallFile::Failure> SmallFile::read(const QString& path,
                                                             qsizetype maxBytes) {
    // O_NONBLOCK lets the open of a pipe without a writer return, so that fstat can turn it down;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        return Failure{errno == ENOENT ? Refusal::Missing : Refusal::Unreadable, errno};
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        return Failure{Refusal::NotRegularOrTooLarge};
    }
    // One byte more than allowed tells a file that grew after fstat.
    QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (ssize_t n = 0; got < bytes.size(); got += n) {
        n = ::read(file.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        // A signal interrupted the read before any data came. The loop still adds n to got on
        // continue, so the -1 has to become 0 first.
        if (n < 0 && errno == EINTR) {
            n = 0;
            continue;
        }
        if (n < 0) {
            return Failure{Refusal::Unreadable, errno};
        }
        if (n == 0) {
            break;
        }
    }
    // With maxBytes 10 the buffer holds 11: 10 bytes read pass, an 11th means growth.
    if (got > maxBytes) {
        return Failure{Refusal::Grown};
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace platform
