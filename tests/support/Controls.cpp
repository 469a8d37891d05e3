// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "ui/LabelButton.h"

#include <QTest>

namespace testsupport {

void noSuchControl(const QWidget& screen, const QString& name) {
    // qFatal does not return, which keeps the promise of noreturn that control() relies on.
    qFatal("%s has no control %s", qPrintable(screen.objectName()), qPrintable(name));
}

// Index 2 looks up "CommandButton_2"; a missing button ends the run inside control().
ui::LabelButton* commandButton(const QWidget& screen, int index) {
    return control<ui::LabelButton>(screen, QStringLiteral("CommandButton_%1").arg(index));
}

void clickCommand(const QWidget& screen, int index) {
    QTest::mouseClick(commandButton(screen, index), Qt::LeftButton);
}

}  // namespace testsupport
