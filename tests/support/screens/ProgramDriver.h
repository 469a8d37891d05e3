// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppFixture.h"
#include "Outcome.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport::screens {

// The real program, started over a database in a folder of its own and worked the way a user works
// it: every request goes through the main menu to its screen, its controls and its commands.
class ProgramDriver {
public:
    explicit ProgramDriver(const QByteArray& database = {});
    ~ProgramDriver();
    Q_DISABLE_COPY_MOVE(ProgramDriver)

    [[nodiscard]] QString databasePath() const { return app.databasePath(); }
    [[nodiscard]] QString folder() const { return app.folder.path(); }

    Outcome searchWholeText(const QString& text, bool caseSensitive = false);
    Outcome searchInSurat(const QString& text, int surat, bool caseSensitive = false);
    Outcome showSurat(int surat);
    Outcome showAyat(int surat, const QString& ayatNo);
    // Saves what the screen of the last request shows, answering the Save dialog with answer.
    Outcome save(const QString& answer);

    // The lines by which a test compares outcomes: each box, the results (or where they first
    // differ from expected), the status, the yields and the progress bar.
    static QStringList describe(const Outcome& seen, const Outcome& expected);

    AppFixture app;

private:
    [[nodiscard]] SearchScreenDriver searchScreen() const;
    [[nodiscard]] ReaderScreenDriver readerScreen() const;
    void goTo(QWidget* screen);
    template <typename Action>
    Outcome run(QWidget* screen, Action action);

    QWidget* current_ = nullptr;
};

}  // namespace testsupport::screens
