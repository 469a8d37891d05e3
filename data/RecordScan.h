#pragma once

#include "platform/InputFile.h"

#include <QString>

#include <concepts>
#include <utility>

namespace data {

enum class Step { GoOn, Stop };

// The one reading rule of every request: open path under file number 1, read it one character at a
// time, and hand each "#"-ended record (without its "#") to step, until step answers Stop or the
// file ends. Characters after the last "#" form no record. Only the current record is held, and the
// file is released on every way out, a failure included.
template <typename StepFn>
requires std::invocable<StepFn&, const QString&>
void ScanRecords(const QString& path, StepFn&& step) {
    platform::InputFile file(path);
    QString record;
    record.reserve(1024);
    while (!file.atEnd()) {
        const QChar c = file.readChar();
        if (c != u'#') {
            record.append(c);
            continue;
        }
        if (step(std::as_const(record)) == Step::Stop) {
            break;
        }
        record.resize(0);
    }
    platform::closeAllFiles();
}

}  // namespace data
