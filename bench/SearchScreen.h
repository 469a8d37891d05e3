// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SearchScreenDriver.h"
#include "ShownScreen.h"
#include "search/screen/Form1.h"

#include <QString>

namespace bench {

// The real search screen, with what only the timing needs.
class SearchScreen
    : public ShownScreen<search::screen::Form1, testsupport::screens::SearchScreenDriver> {
public:
    // Paints the results box now instead of at the next frame.
    void paintResults() const;
    // Lets events run until the box's document holds the whole text of the box, each line break
    // as one paragraph end; false when it does not within a few seconds.
    [[nodiscard]] bool waitUntilDocumentWhole() const;
};

}  // namespace bench
