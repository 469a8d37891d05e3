// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptFamilies.h"

namespace widgets {

QStringList arialLookAlikes() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

QStringList scriptFamilies() {
    // A list of families takes no substitutes, so Arial's stand in it by name. The Arabic script
    // in Noto Naskh Arabic where it is installed: HarfBuzz shapes it in a third of Amiri's time.
    return QStringList{QStringLiteral("Arial")} + arialLookAlikes() +
           QStringList{QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"),
                       QStringLiteral("Lohit Bengali"), QStringLiteral("WenQuanYi Micro Hei")};
}

}  // namespace widgets
