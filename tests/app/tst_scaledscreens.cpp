// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "Controls.h"
#include "app/Form3.h"
#include "ui/LabelButton.h"
#include "ui/Twips.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

// Every screen on a small virtual display, given as MIRVANE_TEST_DISPLAY="<width>x<height>@<scale>"
// (the display in device pixels, Qt's scale factor): its title bar on the display, and every
// command on it or brought onto it by Tab.
using testsupport::screens::AppFixture;

namespace {

// MIRVANE_TEST_FITS comes from whoever starts the run and tells which outcome to demand. With "1"
// the window must have its full layout size and no visible bar; with anything else, unset
// included, it must be smaller than the layout in width or height.
bool fitsLayout() {
    return qEnvironmentVariable("MIRVANE_TEST_FITS") == u"1";
}

// The part of screen its scroll bars leave to the controls.
QRect view(const QWidget& screen) {
    // Starts from the whole window and takes a visible vertical bar off the right and a visible
    // horizontal one off the bottom: a window of 700x500 with a vertical bar 15 wide leaves
    // 685x500.
    QRect shown = screen.rect();
    // Direct children only, since a scroll bar deeper down belongs to some control and takes
    // nothing from the screen itself.
    for (const QScrollBar* bar : screen.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible()) {
            shown = bar->orientation() == Qt::Vertical ? shown.adjusted(0, 0, -bar->width(), 0)
                                                       : shown.adjusted(0, 0, 0, -bar->height());
        }
    }
    return shown;
}

}  // namespace

class ScaledScreensTest : public QObject {
    Q_OBJECT

private slots:
    // The sizes are the full layouts in twips, of which 15 make a pixel at 96 dpi: 10635 by 8115
    // is then 709 by 541.
    void screen_onTheDisplay_everyCommandReachable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("layout");
        QTest::newRow("menu") << u"Form3"_qs << ui::twipsSize(10635, 8115);
        QTest::newRow("search") << u"Form1"_qs << ui::twipsSize(10665, 8085);
        QTest::newRow("reader") << u"Form2"_qs << ui::twipsSize(10635, 8115);
    }
    void screen_onTheDisplay_everyCommandReachable() {
        QFETCH(QString, name);
        QFETCH(QSize, layout);
        AppFixture fixture;
        QWidget* screen = fixture.startShowing(name);
        // The frame is measured below, and its place and title bar are settled only once the
        // window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Room for a title bar above the window, on the display.
        QVERIFY2(screen->frameGeometry().top() >= available.top() &&
                     screen->frameGeometry().left() >= available.left(),
                 qPrintable(u"at %1,%2"_qs.arg(screen->x()).arg(screen->y())));
        // The check above looks at the top left corner alone; this one also keeps the right and
        // bottom edges on the display.
        QVERIFY2(available.contains(screen->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4 in %5x%6"_qs.arg(screen->frameGeometry().x())
                                .arg(screen->frameGeometry().y())
                                .arg(screen->frameGeometry().width())
                                .arg(screen->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));

        if (fitsLayout()) {
            QCOMPARE(screen->size(), layout);
            QCOMPARE(view(*screen), screen->rect());
        } else {
            QVERIFY(screen->width() < layout.width() || screen->height() < layout.height());
        }
        // Focus given for the Tab reason stands in for the key itself. A command outside the view
        // has to be scrolled into it by that alone, so nothing here touches the bars.
        for (ui::LabelButton* command : screen->findChildren<ui::LabelButton*>()) {
            command->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), command);
            // The drawn shape is a child of the command, so its corner is carried over to the
            // screen's coordinates, the ones view() answers in.
            const QRect shape(command->shape()->mapTo(screen, QPoint(0, 0)),
                              command->shape()->size());
            QVERIFY2(view(*screen).contains(shape), qPrintable(command->text()));
        }
        // Scrolled to their ends, the bars have shown the whole layout, and moved the controls so.
        QWidget* first = testsupport::screens::commandButton(*screen, 0);
        // Read after the focus loop, which may have scrolled already, so that the moves below are
        // counted from here.
        const QPoint before = first->pos();
        QPoint moved;
        for (QScrollBar* bar : screen->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible()) {
                continue;
            }
            const bool down = bar->orientation() == Qt::Vertical;
            QCOMPARE(bar->pageStep(), down ? view(*screen).height() : view(*screen).width());
            // The range must end where the layout does: a view 400 high over a layout of 541 needs
            // a maximum of 141.
            QCOMPARE(bar->maximum() + bar->pageStep(), down ? layout.height() : layout.width());
            const int from = bar->value();
            // Controls move against the bar: going from 20 to 141 must shift them by -121.
            bar->setValue(bar->maximum());
            (down ? moved.ry() : moved.rx()) = from - bar->maximum();
        }
        QCOMPARE(first->pos(), before + moved);
    }
};

// The display file and both environment variables have to be ready before QApplication is made,
// because Qt reads them while starting up.
int main(int argc, char* argv[]) {
    // A virtual display of the size asked for, in a file of the test's own.
    const QStringList display = qEnvironmentVariable("MIRVANE_TEST_DISPLAY").split(u'@');
    const QStringList size = display.value(0).split(u'x');
    QTemporaryDir folder;
    const QString config = folder.filePath(u"screens.json"_qs);
    QFile file(config);
    if (display.size() != 2 || size.size() != 2 || !file.open(QIODevice::WriteOnly)) {
        qFatal("MIRVANE_TEST_DISPLAY must read <width>x<height>@<scale>");
    }
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1,)"
                              R"( "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                   .arg(size[0], size[1])
                   .toUtf8());
    // Closed so that the whole text is on disk when the platform plugin reads it.
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", display[1].toLatin1());
    QApplication application(argc, argv);
    ScaledScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledscreens.moc"
