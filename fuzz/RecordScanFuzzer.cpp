// SPDX-License-Identifier: GPL-3.0-or-later
// Scans the input as a database file and checks that ScanRecords delivers exactly the records of a
// plain split on "#": the tail after the last "#" dropped, every byte decoded to one character, or,
// after UTF-8's byte-order mark, each record as Qt decodes it (a mark inside kept) where it is
// UTF-8, and otherwise as no longer than its bytes with a U+FFFD in it.
#include "data/RecordScan.h"
#include "text/Cp1252.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QStringDecoder>
#include <QUtf8StringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// One file in memory for the whole run, rewritten for every input: ScanRecords reads a real file,
// and the disk is never touched.
int scratchFile() {
    static const int fd = [] {
        const int created = memfd_create("mirvane-recordscan", 0);
        if (created < 0) {
            __builtin_trap();
        }
        return created;
    }();
    return fd;
}

QString scratchPath() {
    return QStringLiteral("/proc/self/fd/%1").arg(scratchFile());
}

void store(const std::uint8_t* data, std::size_t size) {
    const int fd = scratchFile();
    if (ftruncate(fd, 0) != 0) {
        __builtin_trap();
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (wrote <= 0) {
            __builtin_trap();
        }
        done += static_cast<std::size_t>(wrote);
    }
}

// What each record must read: none for bytes that are not UTF-8 in a UTF-8 database, whose reading
// is the scan's own.
using Expected = std::optional<QString>;

std::vector<Expected> plainSplit(const std::uint8_t* data, std::size_t size) {
    const bool utf8 = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    std::vector<Expected> records;
    QByteArray bytes;
    for (std::size_t i = utf8 ? 3 : 0; i < size; ++i) {
        if (data[i] != '#') {
            bytes.append(static_cast<char>(data[i]));
            continue;
        }
        if (!utf8) {
            QString record;
            for (const char byte : std::as_const(bytes)) {
                record.append(text::decodeCp1252(static_cast<unsigned char>(byte)));
            }
            records.emplace_back(record);
        } else if (QUtf8StringView(bytes).isValidUtf8()) {
            // A mark inside the file is a character like any other.
            QStringDecoder decoder(QStringConverter::Utf8,
                                   QStringConverter::Flag::ConvertInitialBom);
            records.emplace_back(decoder.decode(bytes));
        } else {
            records.emplace_back(std::nullopt);
        }
        bytes.clear();
    }
    return records;
}

bool reads(const QString& record, const Expected& expected, qsizetype bytes) {
    return expected ? record == *expected
                    : record.size() <= bytes && record.contains(QChar::ReplacementCharacter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    store(data, size);
    const QString path = scratchPath();
    const std::vector<Expected> expected = plainSplit(data, size);
    // No record holds more characters than the whole input has bytes.
    const auto bytes = static_cast<qsizetype>(size);

    // Stopped halfway, the scan delivers the records up to the stop and nothing after it.
    const std::size_t stopAfter = expected.size() / 2 + 1;
    std::size_t seen = 0;
    data::ScanRecords(data::Database(path), [&](const QString& record) {
        if (seen >= expected.size() || !reads(record, expected[seen], bytes)) {
            __builtin_trap();
        }
        ++seen;
        return seen == stopAfter ? data::Step::Stop : data::Step::GoOn;
    });
    if (seen != std::min(stopAfter, expected.size())) {
        __builtin_trap();
    }

    // The stopped scan released file number 1, or this one would throw on opening.
    std::size_t delivered = 0;
    data::ScanRecords(data::Database(path), [&](const QString& record) {
        if (delivered >= expected.size() || !reads(record, expected[delivered], bytes)) {
            __builtin_trap();
        }
        ++delivered;
        return data::Step::GoOn;
    });
    if (delivered != expected.size()) {
        __builtin_trap();
    }
    return 0;
}
