// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/AccessibleFactory.h"
#include "widgets/ProgressBar.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDialog>
#include <QTest>

using widgets::ProgressBar;

namespace {

// Checks ProgressBar in two ways: by its picture, compared with a QProgressBar of the same size,
// and by the value changes it tells to accessibility. Qt's update handler is a plain function with
// no object of its own, so recordMoves() reaches the test's list through this pointer. It is set
// in initTestCase() and null again after cleanupTestCase(). init() makes both bars anew for each
// data row and empties the list last, so that only moves made by the test itself are compared.
QList<double>* told = nullptr;

// Keeps the value of every move our bar tells, where a bridge would pass it on to a reader; Qt's
// own bar beside it tells every move.
void recordMoves(QAccessibleEvent* event) {
    // The handler hears of events from other objects too, so the type and the object are both
    // checked before a value is read.
    if (event->type() == QAccessible::ValueChanged && told != nullptr &&
        qobject_cast<ProgressBar*>(event->object()) != nullptr) {
        *told << event->accessibleInterface()->valueInterface()->currentValue().toDouble();
    }
}

}  // namespace

class ProgressBarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> screen;
    ProgressBar* bar = nullptr;
    QProgressBar* stock = nullptr;
    QList<double> moves;
    QAccessible::UpdateHandler previousHandler = nullptr;

    // Waits until the bar shows value of max exactly as Qt's own bar would.
    bool shows(int value, int max) {
        // The range goes first, because QProgressBar ignores a value outside its range: 2067 would
        // be dropped while the maximum is still 100.
        stock->setRange(0, max);
        stock->setValue(value);
        // Both bars are drawn again at each try, with events run in between, so a bar that takes
        // time to reach its picture still passes; false means that the time ran out.
        return QTest::qWaitFor([&] { return bar->grab().toImage() == stock->grab().toImage(); });
    }

private slots:
    void initTestCase() {
        ui::accessibility::installAccessibleFactory();
        previousHandler = QAccessible::installUpdateHandler(&recordMoves);
        told = &moves;
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        // As a screen reader would; without one, Qt passes no event on.
        platform->setActive(true);
    }

    void cleanupTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        // Until the handler is replaced it can still be called; with a null pointer it records
        // nothing.
        told = nullptr;
        QAccessible::installUpdateHandler(previousHandler);
    }

    void init() {
        screen = std::make_unique<QWidget>();
        screen->resize(700, 100);
        bar = new ProgressBar(screen.get());
        bar->setGeometry(24, 20, 665, 17);
        stock = new QProgressBar(screen.get());
        // The size must equal the bar's, since whole images are compared; only the position
        // differs.
        stock->setGeometry(24, 60, 665, 17);
        // A percentage drawn by the stock bar would make the pictures differ.
        stock->setTextVisible(false);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        moves.clear();
    }

    void look_isQtsBarAtTheSameValue_data() {
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("shownValue");
        QTest::newRow("empty") << 6199.0F << 0.0F << 0;
        QTest::newRow("a third, rounded") << 6199.0F << 2066.6F << 2067;
        QTest::newRow("full") << 6199.0F << 6199.0F << 6199;
        QTest::newRow("a smaller scale") << 10.0F << 4.0F << 4;
    }

    void look_isQtsBarAtTheSameValue() {
        // A new bar must look empty before it is given a maximum or a value.
        QVERIFY(shows(0, 100));
        QFETCH(float, max);
        QFETCH(float, value);
        QFETCH(int, shownValue);
        bar->setMax(max);
        bar->setValue(value);
        QVERIFY(shows(shownValue, static_cast<int>(max)));
    }

    void moves_toldDuringAScanOnly_data() {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<bool>("underABox");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("moves of a scan")
            << QList<float>{100, 3100, 6199} << false << QList<double>{100, 3100, 6199};
        // Two values are set but one is told: 3100 is kept and the 0 after it is not.
        QTest::newRow("the return to 0") << QList<float>{3100, 0} << false << QList<double>{3100};
        // With a modal box open the move is not told, though the picture and the value that a
        // reader can ask for still change.
        QTest::newRow("a move under the closing box")
            << QList<float>{6199} << true << QList<double>{};
    }

    void moves_toldDuringAScanOnly() {
        QFETCH(QList<float>, values);
        QFETCH(bool, underABox);
        QFETCH(QList<double>, expected);
        bar->setMax(6199);
        QDialog box(screen.get());
        box.setModal(true);
        if (underABox) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
        }
        QAccessibleValueInterface* reader =
            QAccessible::queryAccessibleInterface(bar)->valueInterface();
        QVERIFY(reader != nullptr);
        for (const float value : values) {
            bar->setValue(value);
            QVERIFY(shows(static_cast<int>(value), 6199));
            // Checked in each row, so the value can be read even where no event announces it.
            QCOMPARE(reader->currentValue().toDouble(), value);
            QCOMPARE(reader->maximumValue().toDouble(), 6199.0);
            QCOMPARE(reader->minimumValue().toDouble(), 0.0);
        }
        QCOMPARE(moves, expected);
    }
};

QTEST_MAIN(ProgressBarTest)
#include "tst_progressbar.moc"
