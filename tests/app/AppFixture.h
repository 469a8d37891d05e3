#pragma once

#include "FakeHooks.h"

#include <QTemporaryDir>

class QWidget;

// An application folder of the test's own, a runtime folder for the instance lock, and the hooks.
struct AppFixture {
    AppFixture();

    QString databasePath() const;
    void writeDatabase(const QByteArray& bytes) const;
    // Names the visible top-level screens, for checking which one the user sees.
    static QStringList visibleScreens();
    static QWidget* child(QWidget* screen, const char* name);

    QTemporaryDir folder;
    QTemporaryDir runtime;
    testsupport::FakeHooks hooks;
};
