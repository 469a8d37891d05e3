// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatabaseFixture.h"
#include "ReaderScreenDriver.h"
#include "platform/PrivateFolder.h"
#include "reader/screen/Form2.h"

#include <QByteArray>

#include <functional>

namespace testsupport::screens {

// A reader screen of the test's own, loaded and shown, over a database of its own, with the driver
// that works it.
class ReaderFixture : public DatabaseFixture {
public:
    explicit ReaderFixture(const QByteArray& databaseBytes = {});

    int gotoMainScreenRuns = 0;
    // What Exit does; counted in quitRuns before it runs.
    std::function<void()> quitProgram;
    int quitRuns = 0;
    // The screen's saves here make new files, which need no backup.
    const platform::PrivateFolder noBackups;
    reader::screen::Form2 form;
    ReaderScreenDriver screen{form};
};

}  // namespace testsupport::screens
