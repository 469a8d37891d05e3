// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatabaseFixture.h"
#include "SearchScreenDriver.h"
#include "platform/PrivateFolder.h"
#include "search/screen/Form1.h"

#include <QByteArray>

#include <functional>

namespace testsupport::screens {

// A search screen of the test's own, loaded and not shown, over a database of its own, with the
// driver that works it.
class SearchScreenFixture : public DatabaseFixture {
public:
    explicit SearchScreenFixture(
        const QByteArray& databaseBytes = {}, std::function<void()> quitProgram = [] {});

    int mainScreenShown = 0;
    // The screen's saves here make new files, which need no backup.
    const platform::PrivateFolder noBackups;
    search::screen::Form1 form;
    SearchScreenDriver screen{form};
};

}  // namespace testsupport::screens
