// SPDX-License-Identifier: GPL-3.0-or-later
// Scans the input as a database file and checks that ScanRecords delivers exactly the records of a
// plain split on "#": the tail after the last "#" dropped, every byte decoded to one character.
#include "data/RecordScan.h"
#include "platform/Cp1252.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

std::vector<QString> plainSplit(const std::uint8_t* data, std::size_t size) {
    std::vector<QString> records;
    QString record;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '#') {
            records.push_back(record);
            record.clear();
        } else {
            record.append(platform::cp1252::decode(data[i]));
        }
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    store(data, size);
    const QString path = scratchPath();
    const std::vector<QString> expected = plainSplit(data, size);

    // Stopped halfway, the scan delivers the records up to the stop and nothing after it.
    const std::size_t stopAfter = expected.size() / 2 + 1;
    std::size_t seen = 0;
    data::ScanRecords(data::Database(path), [&](const QString& record) {
        if (seen >= expected.size() || record != expected[seen]) {
            __builtin_trap();
        }
        ++seen;
        return seen == stopAfter ? data::Step::Stop : data::Step::GoOn;
    });
    if (seen != std::min(stopAfter, expected.size())) {
        __builtin_trap();
    }

    // The stopped scan released file number 1, or this one would throw on opening.
    std::vector<QString> delivered;
    data::ScanRecords(data::Database(path), [&](const QString& record) {
        delivered.push_back(record);
        return data::Step::GoOn;
    });
    if (delivered != expected) {
        __builtin_trap();
    }
    return 0;
}
