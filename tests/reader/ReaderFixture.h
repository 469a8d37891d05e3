// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReaderScreenDriver.h"
#include "platform/PrivateFolder.h"
#include "reader/Form2.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace readertest {

// A reader screen of the test's own, loaded and shown, over a database written into its own
// temporary folder, with the driver that works it.
class ReaderFixture {
public:
    explicit ReaderFixture(const QByteArray& databaseBytes = {});

    // Points the program at path instead of the fixture file.
    void useDatabase(const QString& path);
    // Where the program then finds its database: "file" (the fixture), "missing" (a path with
    // nothing there) or "folder" (a folder in its place).
    void placeDatabase(const QString& place);
    [[nodiscard]] QString folder() const { return dir_.path(); }

    int gotoMainScreenRuns = 0;
    // What Exit does; counted in quitRuns before it runs.
    std::function<void()> quitProgram;
    int quitRuns = 0;
    // The screen's saves here make new files, which need no backup.
    const platform::PrivateFolder noBackups;
    reader::Form2 form;
    testsupport::ReaderScreenDriver screen{form};

private:
    QTemporaryDir dir_;
};

}  // namespace readertest
