// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputFile.h"

#include "RuntimeError.h"
#include "SystemError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;

// The file open under file number 1, if any (not owned).
InputFile* fileNumber1 = nullptr;

}  // namespace

InputFile::InputFile(const QString& path, Encoding encoding)
    : file_(path), table_(byteTable(encoding)) {
    if (fileNumber1 != nullptr) {
        throw RuntimeError(QStringLiteral("File already open"));
    }
    // Opened without waiting, so a pipe put in the database's place cannot hang the program, and
    // taken only when the opened file itself is a regular one: a folder, a pipe or a device (an
    // endless /dev/zero) is no database.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        throw systemError(errno);
    }
    struct stat st {};
    const int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error != 0 || !S_ISREG(st.st_mode) ||
        !file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw error != 0 ? systemError(error)
                         : RuntimeError(QStringLiteral("it is not a regular file"));
    }
    buffer_.resize(kBufferSize);
    if (table_ == nullptr) {
        // Stateful, so a character split between two reads is whole; the initial mark is dropped.
        decoder_ = QStringDecoder(QStringConverter::Utf8);
    }
    fileNumber1 = this;
}

InputFile::~InputFile() {
    close();
}

void InputFile::close() {
    if (fileNumber1 == this) {
        file_.close();
        fileNumber1 = nullptr;
    }
    pos_ = len_ = 0;
}

bool InputFile::refill() {
    if (fileNumber1 != this) {
        return false;
    }
    const qint64 got = file_.read(buffer_.data(), kBufferSize);
    if (got < 0) {
        throw RuntimeError(QStringLiteral("Input past end of file: ") + file_.errorString());
    }
    pos_ = 0;
    len_ = got;
    if (table_ != nullptr || got == 0) {
        // An unfinished character left at the end follows the last "#", so it is in no record.
        return got > 0;
    }
    decoded_ = decoder_(QByteArrayView(buffer_.constData(), got));
    len_ = decoded_.size();
    // A read that ends inside a character decodes to nothing yet: read on.
    return len_ > 0 || refill();
}

InputFile::Run InputFile::readDecodedUntil(QChar stop, QChar* out, qsizetype room) {
    const QChar* in = decoded_.constData() + pos_;
    const qsizetype count = std::min(room, len_ - pos_);
    for (qsizetype i = 0; i < count; ++i) {
        if (in[i] == stop) {
            pos_ += i + 1;
            return {i, true};
        }
        out[i] = in[i];
    }
    pos_ += count;
    return {count, false};
}

void closeAllFiles() {
    if (fileNumber1 != nullptr) {
        fileNumber1->close();
    }
}

}  // namespace platform
