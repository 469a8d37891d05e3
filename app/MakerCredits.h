// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Who made the program, as its screens and messages credit them. Fictional by design, and short
// enough for their footer labels in both fonts the package brings, Liberation Sans and DejaVu Sans.
namespace app::credits {

inline constexpr QStringView kDeveloperName = u"Idris Valemont";
inline constexpr QStringView kCompanyName = u"Ivale";
inline constexpr QStringView kCompanyWeb = u"ivale.example";
inline constexpr QStringView kEmail = u"idris@ivale.example";
inline constexpr QStringView kPersonalWeb = u"idris.ivale.example";

}  // namespace app::credits
