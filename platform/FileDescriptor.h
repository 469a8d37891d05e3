// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <sys/types.h>

#include <utility>

namespace platform {

// An open file descriptor of this process, closed when this goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    Q_DISABLE_COPY(FileDescriptor)

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }

    // Writes all of bytes at offset, or where the file stands when offset is negative (as a
    // device needs). Throws RuntimeError saying how much was written, should it not be all.
    void writeAll(QByteArrayView bytes, off_t offset) const;

private:
    int fd_ = -1;
};

}  // namespace platform
