// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHooks.h"
#include "app/Program.h"

#include <QTemporaryDir>

class QWidget;

namespace testsupport::screens {

// An application folder of the test's own and the hooks (which keep the lock in a folder of the
// test's own too).
struct AppFixture {
    AppFixture();

    QString databasePath() const;
    void writeDatabase(const QByteArray& bytes) const;
    // Names the visible top-level screens, for checking which one the user sees.
    static QStringList visibleScreens();
    // The started program's screen of that name: "Form1", "Form2" or else the main menu.
    [[nodiscard]] QWidget* screenNamed(const QString& name) const;
    // Starts the program over a one-verse database and brings up the screen of that name from the
    // main menu, as its command does.
    QWidget* startShowing(const QString& name);

    QTemporaryDir folder;
    testsupport::FakeHooks hooks;
    // Not started: a test starts it when it wants the screens.
    app::Program program{hooks, data::Database::besideProgram(folder.path())};
};

}  // namespace testsupport::screens
