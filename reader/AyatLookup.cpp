// SPDX-License-Identifier: GPL-3.0-or-later
#include "AyatLookup.h"

#include "data/Module1.h"
#include "data/VerseKey.h"
#include "text/Text.h"

#include <utility>

namespace reader {

QString AyatLookup::verseKey(const QString& suratEntry, const QString& ayatText) {
    return data::VerseKey::join(Module1::GetSuratCode(suratEntry), text::format000(ayatText));
}

AyatLookup::AyatLookup(QString verseKey) : key_(std::move(verseKey)) {}

data::Step AyatLookup::operator()(const QString& record) {
    // A key longer than seven characters (a negative number, 1000 and up) can never match.
    if (text::left(record, data::VerseKey::kLength) != key_) {
        return data::Step::GoOn;
    }
    found_ = true;
    record_ = record;
    return data::Step::Stop;
}

}  // namespace reader
