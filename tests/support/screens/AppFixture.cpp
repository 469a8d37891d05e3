// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "Controls.h"
#include "Fixture.h"
#include "app/Form3.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"

#include <QApplication>
#include <QWidget>

namespace testsupport::screens {

// Ties the hooks and the program to one temporary folder, writes the database there and finds the
// program's screens by name. startShowing depends on the order of its steps: the database is
// written before the program starts, and a click on the main menu then brings up the wanted
// screen.
AppFixture::AppFixture() {
    hooks.appFolder = folder.path();
}

QString AppFixture::databasePath() const {
    return folder.filePath(QStringLiteral("quran.txt"));
}

void AppFixture::writeDatabase(const QByteArray& bytes) const {
    testsupport::writeFile(databasePath(), bytes);
}

QWidget* AppFixture::screenNamed(const QString& name) const {
    return name == u"Form1"   ? static_cast<QWidget*>(program.searchScreen())
           : name == u"Form2" ? static_cast<QWidget*>(program.readerScreen())
                              : static_cast<QWidget*>(program.mainMenu());
}

QWidget* AppFixture::startShowing(const QString& name) {
    writeDatabase("001.001 x#");
    program.start();
    // Other names need no click, since screenNamed gives the main menu for them.
    if (name == u"Form1" || name == u"Form2") {
        clickCommand(*program.mainMenu(),
                     name == u"Form1" ? app::Form3::kSearch : app::Form3::kView);
    }
    return screenNamed(name);
}

QStringList AppFixture::visibleScreens() {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->objectName().isEmpty()) {
            names << widget->objectName();
        }
    }
    // topLevelWidgets promises no order, so sorting makes the names comparable with a fixed list.
    names.sort();
    return names;
}

}  // namespace testsupport::screens
