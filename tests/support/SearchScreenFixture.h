// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SearchScreenDriver.h"
#include "search/Form1.h"

#include <functional>

namespace testsupport {

// A search screen of the test's own, loaded and not shown, over the database Module1 names, with
// the driver that works it.
struct SearchScreenFixture {
    explicit SearchScreenFixture(std::function<void()> quitProgram = [] {});

    int mainScreenShown = 0;
    search::Form1 form;
    testsupport::SearchScreenDriver screen{form};
};

}  // namespace testsupport
