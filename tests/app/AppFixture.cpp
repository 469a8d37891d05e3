/*
 * Gives a test its own temporary application folder, points the fake hooks at it and can write the
 * database file quran.txt there; static helpers list the visible named windows and find a child
 * widget by name.
 */
#include "AppFixture.h"

#include "Fixture.h"

#include <QApplication>
#include <QWidget>

AppFixture::AppFixture() {
    hooks.appFolder = folder.path();
}

QString AppFixture::databasePath() const {
    return folder.filePath(QStringLiteral("quran.txt"));
}

void AppFixture::writeDatabase(const QByteArray& bytes) const {
    testsupport::writeFile(databasePath(), bytes);
}

QStringList AppFixture::visibleScreens() {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->objectName().isEmpty()) {
            names << widget->objectName();
        }
    }
    // Qt promises no order for its top-level widgets.
    names.sort();
    return names;
}

QWidget* AppFixture::child(QWidget* screen, const char* name) {
    return screen->findChild<QWidget*>(QLatin1String(name));
}
