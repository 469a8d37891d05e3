// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LabelButton.h"
#include "ui/Twips.h"
#include "ui/accessibility/AccessibleFactory.h"
#include "widgets/Shape.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

using ui::LabelButton;

// Drives one LabelButton with mouse events and through its accessible interface, and checks its
// colours, geometry, cursor and clicked signal. init() runs before each test and each data row and
// builds a new window with a new button, so no test sees a look or a press left by another. A
// press shows in two places, the caption's colour and the fill of the button's shape, while the
// signal carries the index given to the constructor. The accessible factory is installed once,
// before the first button exists.
class LabelButtonTest : public QObject {
    Q_OBJECT

    const QColor restFill{0x80, 0x80, 0xFF};
    const QColor pressedFill{0xC0, 0xC0, 0xFF};

    std::unique_ptr<QWidget> screen;
    // Owned by screen as a child widget, so it is valid only until init() replaces the window.
    LabelButton* button = nullptr;

private slots:
    // As the program does before it builds a screen.
    void initTestCase() { ui::accessibility::installAccessibleFactory(); }

    void init() {
        // The assignment destroys the previous window and, with it, the previous button.
        screen = std::make_unique<QWidget>();
        screen->resize(800, 600);
        button = new LabelButton(2, QStringLiteral("About This Software"), screen.get());
        button->placeTwips(600, 5040, 3135);
        screen->show();
        // If this fails, Qt Test skips the test function that init() was run for.
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    void look_atRest() {
        QCOMPARE(button->captionColor(), button->palette().color(QPalette::HighlightedText));
        QCOMPARE(button->shape()->fillColor(), restFill);
        QCOMPARE(button->shape()->borderColor(), restFill);
        QCOMPARE(button->alignment(), Qt::AlignCenter);
        QVERIFY(button->font().bold());
        QCOMPARE(button->font().pointSizeF(), 9.75);
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    }

    void geometry_captionSixtyTwipsIntoItsShape() {
        QCOMPARE(button->shape()->geometry(), ui::twipsRect(600, 5040, 3135, 375));
        // The caption starts 60 twips below its shape, 5040 + 60 = 5100, and ends 60 above its
        // bottom, 375 - 2 * 60 = 255 high.
        QCOMPARE(button->geometry(), ui::twipsRect(600, 5100, 3135, 255));
        QVERIFY(button->shape()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Drawn under its caption.
        QVERIFY(screen->children().indexOf(button->shape()) < screen->children().indexOf(button));
    }

    void cursor_isTheHandWithItsHotSpot() {
        // Qt gives this shape for a cursor made from a picture, so the hot spot and the size are
        // checked as well.
        QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(button->cursor().hotSpot(), QPoint(12, 1));
        QCOMPARE(button->cursor().pixmap().size(), QSize(32, 32));
    }

    void press_anyButton_darkensUntilRelease_onlyLeftClicks_data() {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<int>("clickCount");
        QTest::newRow("left") << Qt::LeftButton << 1;
        QTest::newRow("right") << Qt::RightButton << 0;
        QTest::newRow("middle") << Qt::MiddleButton << 0;
    }
    void press_anyButton_darkensUntilRelease_onlyLeftClicks() {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(int, clickCount);
        QSignalSpy clicks(button, &LabelButton::clicked);
        QTest::mousePress(button, mouseButton);
        QCOMPARE(button->captionColor(), QColor(Qt::black));
        QCOMPARE(button->shape()->fillColor(), pressedFill);
        // Only the fill darkens; the border keeps its colour at rest.
        QCOMPARE(button->shape()->borderColor(), restFill);
        QTest::mouseRelease(button, mouseButton);
        QCOMPARE(button->captionColor(), QColor(Qt::white));
        QCOMPARE(button->shape()->fillColor(), restFill);
        // Queued events run before the count, so a click that arrives late counts too, also for
        // the rows that expect none.
        QCoreApplication::processEvents();
        QCOMPARE(clicks.size(), clickCount);
        if (clickCount > 0) {
            QCOMPARE(clicks[0][0].toInt(), 2);
        }
    }

    void release_awayFromCaption_restoresLookWithoutClick() {
        QSignalSpy clicks(button, &LabelButton::clicked);
        QTest::mousePress(button, Qt::LeftButton);
        // The point lies left of the button and below it, so the release is outside on both axes.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, button->height() + 40));
        QCOMPARE(button->captionColor(), QColor(Qt::white));
        QCOMPARE(button->shape()->fillColor(), restFill);
        QCOMPARE(clicks.size(), 0);
    }

    void clicked_seesReleasedLook() {
        // Starts as an invalid colour, which differs from restFill, so the test also fails if the
        // signal has not come when mouseClick() returns.
        QColor seen;
        connect(button, &LabelButton::clicked, this, [&] { seen = button->shape()->fillColor(); });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(seen, restFill);
    }

    // The command may show a modal box; the press returns first and the command runs from the
    // event loop, once.
    void accessible_isANamedPushButton_pressReturnsBeforeTheCommand() {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("About This Software"));
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        bool pressReturned = false;
        // Takes one entry for each command run: false if it ran inside doAction(), true if it ran
        // afterwards.
        QList<bool> returnedAtCommand;
        connect(button, &LabelButton::clicked, this, [&](int index) {
            QCOMPARE(index, 2);
            returnedAtCommand << pressReturned;
        });
        actions->doAction(QAccessibleActionInterface::pressAction());
        pressReturned = true;
        QVERIFY(returnedAtCommand.isEmpty());
        QCoreApplication::processEvents();
        // A second round would bring out a repeated command, which would make the list longer than
        // one entry.
        QCoreApplication::processEvents();
        QCOMPARE(returnedAtCommand, QList<bool>{true});
    }
};

QTEST_MAIN(LabelButtonTest)
#include "tst_labelbutton.moc"
