#include "InputFile.h"

#include "RuntimeError.h"

#include <QFileInfo>

namespace platform {

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;

// The file open under file number 1, if any (not owned).
InputFile* fileNumber1 = nullptr;

}  // namespace

InputFile::InputFile(const QString& path) : file_(path) {
    if (fileNumber1 != nullptr) {
        throw RuntimeError(QStringLiteral("File already open"));
    }
    // A folder opens on some systems and only fails at the first read; refuse it here.
    if (QFileInfo(path).isDir() || !file_.open(QIODevice::ReadOnly)) {
        throw RuntimeError(QStringLiteral("File not found: ") + path);
    }
    buffer_.resize(kBufferSize);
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
    return got > 0;
}

void closeAllFiles() {
    if (fileNumber1 != nullptr) {
        fileNumber1->close();
    }
}

}  // namespace platform
