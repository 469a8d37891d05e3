// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "Controls.h"
#include "app/Form3.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

// The main menu on a display of twice the density: the same layout in logical pixels, and the
// pictures drawn at both scales.
using testsupport::screens::AppFixture;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void mainMenu_atTwiceTheDensity_isCrisp() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        fixture.program.start();
        // The display is too small for the whole menu, which scrolls: its layout stays.
        QCOMPARE(testsupport::screens::control(*fixture.program.mainMenu(), "lblDescription")
                     ->geometry(),
                 ui::twipsRect(5520, 2760, 4455, 3735));
        const struct {
            const char* name;
            QSize size;
        } pictures[] = {{"Image1", {268, 47}}, {"Image2", {709, 46}}};
        for (const auto& picture : pictures) {
            const QPixmap pixmap =
                testsupport::screens::control<QLabel>(*fixture.program.mainMenu(), picture.name)
                    ->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.size(), picture.size * 2);
        }
        QVERIFY(
            fixture.program.mainMenu()->windowIcon().availableSizes().contains(QSize(256, 256)));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
