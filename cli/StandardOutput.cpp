// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardOutput.h"

#include "Console.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace cli {

// Collects output and hands it to write(2) in large pieces; the reserve of twice the flush size
// lets a nearly full buffer take another 64 KiB without growing.
StandardOutput::StandardOutput() {
    buffer_.reserve(2 * kBufferSize);
}

bool StandardOutput::flush() {
    qsizetype done = 0;
    while (!failed_ && done < buffer_.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, buffer_.constData() + done, std::size_t(buffer_.size() - done));
        // write may take only part of the bytes, so the loop resumes after those accepted.
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            failed_ = true;
            console::tell(
                u"standard output could not be written" +
                (n < 0 ? u": " + QString::fromLocal8Bit(std::strerror(errno)) : QString()));
        }
    }
    // Emptied after a failure too, so dropped output cannot pile up.
    buffer_.resize(0);
    return !failed_;
}

}  // namespace cli
