// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/SubstringFinder.h"
#include "text/Text.h"

#include <QString>

namespace search {

// What one search looks for, built once per request from what the user gave and read by
// everything that finds or marks its hits: the step, the results box's marks and the command
// line's. A new option of the search is a new member here.
struct Query {
    QString text;
    text::Compare compare = text::Compare::Text;
    // Anywhere, or as whole words, as the search screen's check box and the command line's --word
    // ask.
    text::SubstringFinder::Extent extent = text::SubstringFinder::Extent::Anywhere;

    // What finds the text's hits as this query asks.
    [[nodiscard]] text::SubstringFinder finder() const {
        return text::SubstringFinder(text, compare, extent);
    }
};

}  // namespace search
