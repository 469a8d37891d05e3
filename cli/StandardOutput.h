// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace cli {

// The command's standard output, written a buffer at a time as the request goes, so that what it
// holds never grows with what it prints and a reader at the other end of a pipe sees the first
// lines at once.
class StandardOutput {
public:
    StandardOutput();
    Q_DISABLE_COPY_MOVE(StandardOutput)

    // Call only while it has not failed.
    void write(QByteArrayView bytes) {
        buffer_.append(bytes);
        if (buffer_.size() >= kBufferSize) {
            flush();
        }
    }
    // Writes out what is buffered. The first failure is told on standard error; every later write
    // is dropped.
    bool flush();
    [[nodiscard]] bool failed() const { return failed_; }

private:
    static constexpr qsizetype kBufferSize = 64 * 1024;

    QByteArray buffer_;
    bool failed_ = false;
};

}  // namespace cli
