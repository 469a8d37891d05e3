// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>

namespace data {

// The 114 surat entries in catalogue order: element 0 is surat 1.
extern const std::array<QStringView, 114> kSuratEntries;

}  // namespace data
