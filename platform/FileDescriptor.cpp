// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDescriptor.h"

#include "SystemError.h"

#include <unistd.h>
#include <cerrno>

namespace platform {

// Owns one descriptor, with -1 for none: a move leaves -1 behind, so two objects never close the
// same one. Writing repeats until every byte is out, since one call may take only part.
FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileDescriptor::writeAll(QByteArrayView bytes, off_t offset) const {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const char* from = bytes.constData() + done;
        const size_t count = size_t(bytes.size() - done);
        // With offset 100 and 30 bytes done, the next call writes at 130; without an offset the
        // kernel advances the position itself.
        const ssize_t n = offset < 0 ? ::write(fd_, from, count)
                                     : ::pwrite(fd_, from, count, offset + off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero sets no errno, so it gets its own wording, and stopping on it keeps the loop from
        // spinning.
        if (n <= 0) {
            throw RuntimeError(QStringLiteral("Only %1 of %2 bytes could be written (%3).")
                                   .arg(done)
                                   .arg(bytes.size())
                                   .arg(n == 0 ? QStringLiteral("the disk may be full")
                                               : systemError(errno).reason()));
        }
        done += n;
    }
}

}  // namespace platform
