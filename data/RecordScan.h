// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "platform/InputFile.h"
#include "platform/RuntimeError.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <utility>

namespace data {

enum class Step { GoOn, Stop };

// Far above any real verse: a record growing past it (a huge file with no "#") is a read failure,
// so that memory stays bounded whatever stands in the database's place.
inline constexpr qsizetype kMaxRecordLength = 64 * 1024 * 1024;

// The one reading rule of every request: open the database under file number 1, read it one
// character at a time as its encoding says, and hand each "#"-ended record (without its "#") to
// step, until step answers Stop or the file ends. Characters after the last "#" form no record.
// Only the current record is held, and the file is released on every way out, a failure included.
template <typename StepFn>
requires std::invocable<StepFn&, const QString&>
void ScanRecords(const Database& database, StepFn&& step) {
    platform::InputFile file(database.path(), database.encoding());
    // The current record is written through a pointer into reserved room: appending one QChar at a
    // time is a call per character, several times the cost of reading it.
    QString record(1024, Qt::Uninitialized);
    QChar* out = record.data();
    qsizetype length = 0;
    while (!file.atEnd()) {
        // Room for two at least: a character beyond U+FFFF takes two. The room ends two past the
        // limit, so a record under the limit always has room for two more, and one that passes it
        // is seen to, whichever encoding fills it.
        if (record.size() - length < 2) {
            record.resize(std::min(2 * length, kMaxRecordLength + 2));
            out = record.data();
        }
        const platform::InputFile::Run run =
            file.readUntil(u'#', out + length, record.size() - length);
        length += run.stored;
        if (length > kMaxRecordLength) {
            throw platform::RuntimeError(QStringLiteral("Record too long"));
        }
        if (!run.stopped) {
            continue;
        }
        record.resize(length);
        if (step(std::as_const(record)) == Step::Stop) {
            break;
        }
        // The step may have kept a copy. Detaching by resize() would add the shared room to the
        // room asked for, doubling it for every record kept, so the scan takes fresh room then.
        if (record.isDetached()) {
            record.resize(record.capacity());
        } else {
            record = QString(record.capacity(), Qt::Uninitialized);
        }
        out = record.data();
        length = 0;
    }
    platform::closeAllFiles();
}

// The step, with between(), what the caller does between records (the screens let pending
// interface events run), called at every 100th record read (the 100th, the 200th and so on, all
// records counted) before the step sees that record: how the readers stay responsive.
template <typename StepFn, std::invocable BetweenFn>
requires std::invocable<StepFn&, const QString&>
auto yieldingEvery100Records(StepFn& step, BetweenFn between) {
    return [&step, between = std::move(between), read = 0](const QString& record) mutable {
        if (++read == 100) {
            read = 0;
            between();
        }
        return step(record);
    };
}

}  // namespace data
