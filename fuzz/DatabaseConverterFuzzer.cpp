// SPDX-License-Identifier: GPL-3.0-or-later
// Converts any input, quran-json's JSON or Tanzil's lines, and writes each database it accepts over
// the previous one, as quranconv does. An input gives either a well-formed database or a refusal
// that says why, and the file on disk is always one whole database, with no temporary file left
// beside it.
#include "platform/PrivateFolder.h"
#include "platform/RuntimeError.h"
#include "quranconv/DatabaseConverter.h"
#include "save/TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// Memory-backed where the system has it, so the run does not wear a disk.
QTemporaryDir& folder() {
    static QTemporaryDir dir((QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                  ? QStringLiteral("/dev/shm")
                                  : QDir::tempPath()) +
                             QStringLiteral("/mirvane-fuzz-converter-XXXXXX"));
    if (!dir.isValid()) {
        __builtin_trap();
    }
    return dir;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// After UTF-8's byte-order mark, or none, every record is "SSS.AAA text" with the surat from 001
// to 114 and the ayat from 001 to 999, ended by "#", the keys in strictly increasing order;
// nothing follows the last "#", and there is at least one record. No text holds a control
// character a terminal could act on: of C0 and DEL, only tab and the line breaks.
bool wellFormed(QByteArrayView database) {
    if (database.startsWith("\xEF\xBB\xBF")) {
        database = database.sliced(3);
    }
    if (database.isEmpty()) {
        return false;
    }
    if (!database.endsWith('#')) {
        return false;
    }
    QByteArrayView previousKey;
    for (qsizetype start = 0; start < database.size();) {
        const qsizetype end = database.indexOf('#', start);
        const QByteArrayView record = database.sliced(start, end - start);
        if (record.size() < 8 || record[3] != '.' || record[7] != ' ') {
            return false;
        }
        for (const qsizetype i : {0, 1, 2, 4, 5, 6}) {
            if (!isDigit(record[i])) {
                return false;
            }
        }
        const QByteArrayView key = record.first(7);
        if (key.first(3) == "000" || key.first(3) > "114" || key.sliced(4) == "000" ||
            (!previousKey.isEmpty() && key <= previousKey)) {
            return false;
        }
        for (const char c : record.sliced(8)) {
            if ((uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == '\x7F') {
                return false;
            }
        }
        previousKey = key;
        start = end + 1;
    }
    return true;
}

struct Outcome {
    std::optional<QByteArray> database;
    QString refusal;
    bool operator==(const Outcome&) const = default;
};

Outcome convert(quranconv::DatabaseConverter& converter, const QByteArray& input) {
    try {
        return {converter.convert(input), {}};
    } catch (const platform::RuntimeError& error) {
        if (error.reason().isEmpty()) {
            __builtin_trap();
        }
        return {std::nullopt, error.reason()};
    }
}

QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        __builtin_trap();
    }
    return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // --lossy, so that the replacements run too.
    quranconv::DatabaseConverter converter({.encoding = {}, .lossy = true, .field = {}});
    const Outcome outcome = convert(converter, input);
    // The same converter gives the same answer again: nothing of the first run is left over.
    if (convert(converter, input) != outcome) {
        __builtin_trap();
    }
    if (outcome.database && !wellFormed(*outcome.database)) {
        __builtin_trap();
    }

    static const QString path = folder().filePath(QStringLiteral("quran.txt"));
    // The file has one name and is the fuzzer's own, so it is always replaced by a rename.
    static const platform::PrivateFolder none;
    static const save::BackupFolder noBackups = []() -> const platform::PrivateFolder& {
        return none;
    };
    static QByteArray onDisk = [] {
        const QByteArray first("001.001 The first database#");
        save::writeFileAtomically(path, first, noBackups);
        return first;
    }();
    if (outcome.database) {
        save::writeFileAtomically(path, *outcome.database, noBackups);
        onDisk = *outcome.database;
    }
    if (contents(path) != onDisk) {
        __builtin_trap();
    }
    const QStringList entries =
        QDir(folder().path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (entries != QStringList{QStringLiteral("quran.txt")}) {
        __builtin_trap();
    }
    return 0;
}
