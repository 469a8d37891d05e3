// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputFile.h"

#include "RuntimeError.h"
#include "SystemError.h"
#include "text/Utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;

// The end of the buffer's last whole character: the bytes after it begin one that the next read
// of the file may complete.
qsizetype completeEnd(const char* bytes, qsizetype size) {
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if (!text::isUtf8Continuation(byte)) {
            return text::utf8SequenceLength(byte) > back ? size - back : size;
        }
    }
    return size;
}

// The file open under file number 1, if any (not owned).
InputFile* fileNumber1 = nullptr;

}  // namespace

InputFile::InputFile(const QString& path, text::Encoding encoding)
    : file_(path), table_(text::byteTable(encoding)) {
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
    fileNumber1 = this;
    // The byte-order mark is no character, nor is a mark repeated after it (a file that went
    // through two tools that each put one in front).
    if (table_ == nullptr && refill()) {
        while (len_ - pos_ >= 3 && QByteArrayView(buffer_).sliced(pos_, 3) == "\xEF\xBB\xBF") {
            pos_ += 3;
        }
    }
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
    // What an unfinished UTF-8 character left at the end goes first, for the read to complete.
    const qsizetype tail = bytes_ - len_;
    std::memmove(buffer_.data(), buffer_.constData() + len_, size_t(tail));
    const qint64 got = file_.read(buffer_.data() + tail, kBufferSize - tail);
    if (got < 0) {
        throw RuntimeError(file_.errorString());
    }
    pos_ = 0;
    bytes_ = tail + got;
    len_ = table_ != nullptr || got == 0 ? bytes_ : completeEnd(buffer_.constData(), bytes_);
    // A read too short to complete the character goes on reading.
    return len_ > 0 || (got > 0 && refill());
}

InputFile::Run InputFile::readUtf8Until(QChar stop, QChar* out, qsizetype room) {
    const auto* in = reinterpret_cast<const unsigned char*>(buffer_.constData());
    const auto end = static_cast<unsigned char>(stop.unicode());
    const qsizetype len = len_;
    qsizetype pos = pos_;
    qsizetype stored = 0;
    // Where the vector decoding is next tried: eight bytes past where it last stopped, which are
    // read one character at a time.
    qsizetype nextRun = pos;
    while (pos < len && stored + 1 < room) {
        if (pos >= nextRun) {
            const text::Utf8Run run = text::decodeUtf8ShortForms(
                in + pos, len - pos, reinterpret_cast<char16_t*>(out + stored), room - stored, end);
            pos += run.bytes;
            stored += run.units;
            nextRun = pos + 8;
            continue;
        }
        const unsigned char lead = in[pos];
        if (lead < 0x80) {
            if (lead == end) {
                pos_ = pos + 1;
                return {stored, true};
            }
            out[stored++] = QChar(lead);
            ++pos;
            continue;
        }
        // Two bytes, as nearly every letter of the Arabic, Cyrillic and other scripts is, decoded
        // here; the rest in full.
        if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < len &&
            text::isUtf8Continuation(in[pos + 1])) {
            out[stored++] = QChar(char16_t(((lead & 0x1F) << 6) | (in[pos + 1] & 0x3F)));
            pos += 2;
            continue;
        }
        text::Utf8Sequence sequence = text::readUtf8(in + pos, len - pos);
        pos += sequence.bytes;
        if (!sequence.wellFormed) {
            sequence.character = QChar::ReplacementCharacter;
        }
        if (sequence.character > 0xFFFF) {
            out[stored++] = QChar(QChar::highSurrogate(sequence.character));
            out[stored++] = QChar(QChar::lowSurrogate(sequence.character));
        } else {
            out[stored++] = QChar(char16_t(sequence.character));
        }
    }
    pos_ = pos;
    return {stored, false};
}

void closeAllFiles() {
    if (fileNumber1 != nullptr) {
        fileNumber1->close();
    }
}

}  // namespace platform
