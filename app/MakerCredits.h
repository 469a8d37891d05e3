#pragma once

#include <QStringView>

// Who made the program, as its screens and messages credit them. Fictional by design.
namespace app::credits {

inline constexpr QStringView kDeveloperName = u"Idris Valemont";
inline constexpr QStringView kCompanyName = u"Valemont Co";
inline constexpr QStringView kCompanyWeb = u"mirvane.example";
inline constexpr QStringView kEmail = u"idris@mirvane.example";
inline constexpr QStringView kPersonalWeb = u"idris.mirvane.example";

}  // namespace app::credits
