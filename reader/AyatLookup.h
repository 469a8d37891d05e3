// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordScan.h"

#include <QString>

namespace reader {

// The per-record step of an ayat lookup: finds the first record that begins with one verse key.
class AyatLookup {
public:
    // The surat code of suratEntry, ".", and ayatText (which must read as a number) with three
    // digits.
    [[nodiscard]] static QString verseKey(const QString& suratEntry, const QString& ayatText);

    explicit AyatLookup(QString verseKey);

    data::Step operator()(const QString& record);

    [[nodiscard]] bool found() const { return found_; }
    // The matching record exactly as read; empty until found.
    [[nodiscard]] const QString& record() const { return record_; }

private:
    QString key_;
    QString record_;
    bool found_ = false;
};

}  // namespace reader
