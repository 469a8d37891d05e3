// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Encoding.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace platform {

// Sequential text input under file number 1, the program's only file number: while one file is
// open under it, opening another fails. Reads through a buffer and hands out one character at a
// time, decoded as the encoding it was opened with says: a byte a character through the table of
// an 8-bit encoding, or UTF-8, whose leading byte-order mark is no character and in which each
// stretch of bytes that forms no character (its longest beginning of a character) reads as one
// U+FFFD.
class InputFile {
public:
    // Throws RuntimeError when file number 1 is in use or the file cannot be opened, with the
    // system's reason, such as "Permission denied".
    InputFile(const QString& path, text::Encoding encoding);
    // Releases file number 1 if this file still holds it, on every way out of a scan.
    ~InputFile();
    Q_DISABLE_COPY_MOVE(InputFile)

    // Throws RuntimeError when the file cannot be read.
    [[nodiscard]] bool atEnd() { return pos_ == len_ && !refill(); }
    // Call only after atEnd() has answered false, on a file opened in an 8-bit encoding.
    [[nodiscard]] QChar readChar() {
        Q_ASSERT(table_ != nullptr);
        return QChar((*table_)[static_cast<unsigned char>(buffer_.constData()[pos_++])]);
    }

    struct Run {
        qsizetype stored;
        bool stopped;  // stop was read
    };
    // Reads characters one at a time from the buffer at hand into out, until it reads stop (which
    // must be ASCII, and is not stored), has stored room characters, or the buffer runs out. Call
    // only after atEnd() has answered false, with room for two (a character beyond U+FFFF takes
    // two). A scan's whole loop stays in registers here, where a call of readChar()
    // per character goes through the object's memory.
    Run readUntil(QChar stop, QChar* out, qsizetype room) {
        if (table_ == nullptr) {
            return readUtf8Until(stop, out, room);
        }
        const auto* in = reinterpret_cast<const unsigned char*>(buffer_.constData()) + pos_;
        const std::array<char16_t, 256>& table = *table_;
        const qsizetype count = std::min(room, len_ - pos_);
        for (qsizetype i = 0; i < count; ++i) {
            const QChar c(table[in[i]]);
            if (c == stop) {
                pos_ += i + 1;
                return {i, true};
            }
            out[i] = c;
        }
        pos_ += count;
        return {count, false};
    }

    void close();

private:
    bool refill();
    Run readUtf8Until(QChar stop, QChar* out, qsizetype room);

    QFile file_;
    // None for UTF-8.
    const std::array<char16_t, 256>* table_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    // Where reading stops in the buffer: its end, but before a UTF-8 character that the next read
    // of the file completes, which bytes_ (all the buffer holds) still counts.
    qsizetype len_ = 0;
    qsizetype bytes_ = 0;
};

// Closes whatever is open under file number 1.
void closeAllFiles();

}  // namespace platform
