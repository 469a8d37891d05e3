// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "ui/LabelButton.h"
#include "ui/Twips.h"

#include <QTest>

namespace testsupport::screens {

// Finds a screen's controls by object name, clicks its commands and checks where its controls
// stand. Lookups go through control, so a missing control ends the run here and callers never
// receive null. In a test's data function addPlaceColumns has to run before addPlace, whose rows
// hold the name and twips that placedAt takes.
void noSuchControl(const QWidget& screen, const QString& name) {
    qFatal("%s has no control %s", qPrintable(screen.objectName()), qPrintable(name));
}

ui::LabelButton* commandButton(const QWidget& screen, int index) {
    return control<ui::LabelButton>(screen, QStringLiteral("CommandButton_%1").arg(index));
}

void clickCommand(const QWidget& screen, int index) {
    QTest::mouseClick(commandButton(screen, index), Qt::LeftButton);
}

void addPlaceColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
}

void addPlace(const char* name, int left, int top, int width, int height) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
}

bool placedAt(const QWidget& screen, const QString& name, const QRect& twips) {
    // geometry() is in pixels, so the twips are converted before the two are compared, and the
    // match must be exact.
    const QRect designed = ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    const QRect seen = control(screen, name)->geometry();
    if (seen != designed) {
        qWarning("%s stands at %d,%d %dx%d, not at %d,%d %dx%d", qPrintable(name), seen.x(),
                 seen.y(), seen.width(), seen.height(), designed.x(), designed.y(),
                 designed.width(), designed.height());
    }
    return seen == designed;
}

}  // namespace testsupport::screens
