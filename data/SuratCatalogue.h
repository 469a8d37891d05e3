// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>

namespace data {

// The 114 surat entries in catalogue order: element 0 is surat 1.
extern const std::array<QStringView, 114> kSuratEntries;

// A name a surat is also known by, beside its entry's.
struct SecondName {
    int surat;
    QStringView name;
};

// The second names in common use, by surat: what people call a surat when they do not call it by
// its entry's name, written as the entries are (the command line reads them as it reads those).
extern const std::array<SecondName, 37> kSecondNames;

}  // namespace data
