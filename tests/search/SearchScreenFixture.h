// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SearchScreenDriver.h"
#include "platform/PrivateFolder.h"
#include "search/Form1.h"

#include <functional>

// A search screen of the test's own, loaded and not shown, over the database Module1 names, with
// the driver that works it.
struct SearchScreenFixture {
    explicit SearchScreenFixture(std::function<void()> quitProgram = [] {});

    int mainScreenShown = 0;
    // The screen's saves here make new files, which need no backup.
    const platform::PrivateFolder noBackups;
    search::Form1 form;
    testsupport::SearchScreenDriver screen{form};
};
