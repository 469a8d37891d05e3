// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "Controls.h"
#include "app/Form3.h"
#include "ui/LabelButton.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>

using testsupport::screens::AppFixture;

namespace {

// WCAG 2's relative luminance of an sRGB colour.
double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The one-pixel ring around box, distance pixels outside it (inside it when negative).
QList<QPoint> ring(const QRect& box, int distance) {
    const QRect r = box.adjusted(-distance, -distance, distance, distance);
    QList<QPoint> points;
    for (int x = r.left(); x <= r.right(); ++x) {
        points << QPoint(x, r.top()) << QPoint(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        points << QPoint(r.left(), y) << QPoint(r.right(), y);
    }
    return points;
}

// The lowest contrast between the focused and unfocused pixels along a ring.
double weakest(const QImage& focused, const QImage& unfocused, const QList<QPoint>& points) {
    double lowest = 21;
    for (const QPoint& p : points) {
        if (!focused.rect().contains(p)) {
            return 1;
        }
        lowest = std::min(lowest, contrast(focused.pixel(p), unfocused.pixel(p)));
    }
    return lowest;
}

QImage grabbed(QWidget* screen) {
    QCoreApplication::processEvents();
    return screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class FocusMarksTest : public QObject {
    Q_OBJECT

private slots:
    // A control focused shows a continuous outline of at least 3:1 against what it covers
    // unfocused (WCAG 2.4.7 and 1.4.11), near the control and nowhere else; unfocused again,
    // nothing of it is left. A command's outline goes round its whole shape, leaving the rest of
    // its look as it was.
    void focusedControl_showsAnOutlineOfThreeToOne_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("name");
        for (const char* name : {"txtSearchText", "txtResults", "optCaseS", "optCaseI",
                                 "optOnlySurat", "SuratList", "optFullQuran", "chkWholeWords"}) {
            QTest::newRow(qPrintable(u"search "_qs + QLatin1String(name)))
                << u"Form1"_qs << QString::fromLatin1(name);
        }
        for (const char* name : {"txtResults", "AyatNo", "SuratList1", "SuratList"}) {
            QTest::newRow(qPrintable(u"reader "_qs + QLatin1String(name)))
                << u"Form2"_qs << QString::fromLatin1(name);
        }
        const struct {
            const char* tag;
            const char* screen;
            int commands;
        } screens[] = {{"menu", "Form3", 4}, {"search", "Form1", 4}, {"reader", "Form2", 5}};
        for (const auto& [tag, screen, commands] : screens) {
            for (int i = 0; i < commands; ++i) {
                QTest::newRow(qPrintable(u"%1 command %2"_qs.arg(QLatin1String(tag)).arg(i)))
                    << QString::fromLatin1(screen) << u"CommandButton_%1"_qs.arg(i);
            }
        }
    }
    void focusedControl_showsAnOutlineOfThreeToOne() {
        QFETCH(QString, screenName);
        QFETCH(QString, name);
        AppFixture fixture;
        QWidget* screen = fixture.startShowing(screenName);
        QVERIFY(QTest::qWaitForWindowActive(screen));
        QWidget* control = testsupport::screens::control(*screen, name);
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        const auto* command = qobject_cast<ui::LabelButton*>(control);
        const QWidget* outlined = command != nullptr ? command->shape() : control;
        const QRect box(outlined->mapTo(screen, QPoint(0, 0)), outlined->size());

        // Focused once before, so that what focus changes besides the mark (the main menu's
        // description) is already there.
        control->setFocus(Qt::TabFocusReason);
        control->clearFocus();
        const QImage before = grabbed(screen);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const QImage focused = grabbed(screen);
        control->clearFocus();
        const QImage unfocused = grabbed(screen);
        QVERIFY2(unfocused == before, "the mark leaves a trace");

        double best = 1;
        for (int distance = -3; distance <= 3; ++distance) {
            best = std::max(best, weakest(focused, unfocused, ring(box, distance)));
        }
        QVERIFY2(best >= 3.0, qPrintable(u"best ring %1:1"_qs.arg(best, 0, 'f', 2)));

        const QRect near = box.adjusted(-3, -3, 3, 3);
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (!near.contains(x, y) && focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    QFAIL(qPrintable(u"changed at %1,%2, away from the control"_qs.arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(FocusMarksTest)
#include "tst_focusmarks.moc"
