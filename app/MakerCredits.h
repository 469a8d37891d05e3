#pragma once

#include <QStringView>

// Who made the program, as its screens and messages credit them. Fictional by design.
namespace app::credits {

inline constexpr QStringView kDeveloperName = u"Idris Valemont";
inline constexpr QStringView kCompanyName = u"Mirvane Softworks";
inline constexpr QStringView kCompanyWeb = u"www.mirvane.example";
inline constexpr QStringView kEmail = u"feedback@mirvane.example";
inline constexpr QStringView kPersonalWeb = u"www.idris-valemont.example";

}  // namespace app::credits
