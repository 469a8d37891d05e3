// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "BoxText.h"
#include "Controls.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "ui/FocusMark.h"
#include "ui/LabelButton.h"
#include "ui/Twips.h"
#include "widgets/Line.h"
#include "widgets/Shape.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QTest>

using hooks::Icon;
using testsupport::Box;
using testsupport::screens::AppFixture;
using testsupport::screens::ReaderScreenDriver;
using testsupport::screens::SearchScreenDriver;

namespace {

// Walks face and everything below it, noting each interface without a name by its path.
void walkAccessible(QAccessibleInterface* face, const QString& path, QSet<QObject*>& reached,
                    QStringList& nameless) {
    // Each level adds its role in hexadecimal and its object name, so a role of 43 on an object
    // named X adds "/2b(X)". A failure can then be traced to its place in the tree.
    const QString here = path + u'/' + QString::number(face->role(), 16) + u'(' +
                         (face->object() ? face->object()->objectName() : QString()) + u')';
    // Interfaces without a QObject put a null in the set, which does no harm because the tests
    // look up real widgets.
    reached.insert(face->object());
    // A name of nothing but spaces counts as no name.
    if (face->text(QAccessible::Name).trimmed().isEmpty()) {
        nameless << here;
    }
    for (int i = 0; i < face->childCount(); ++i) {
        // An interface may return null for a child, and such a child is skipped.
        if (QAccessibleInterface* child = face->child(i)) {
            walkAccessible(child, here, reached, nameless);
        }
    }
}

}  // namespace

// Tests the main menu through pointer moves, key presses and command clicks on a running program,
// mostly by reading the description box afterwards. Each test and each data row gets its own
// started program from init, so no hover text, focus or recorded box carries over from one to the
// next.
class MainMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture;

    QLabel* description() { return child<QLabel>("lblDescription"); }
    // The type defaults to QWidget, which is enough where a test reads just the geometry. Ask for
    // QLabel to read a text.
    template <typename Control = QWidget>
    Control* child(const char* name) {
        return testsupport::screens::control<Control>(*fixture->program.mainMenu(), name);
    }
    ui::LabelButton* command(int i) {
        return testsupport::screens::commandButton(*fixture->program.mainMenu(), i);
    }
    // Moves the pointer to a point given in twips on the screen, with no button held.
    void moveToTwips(int x, int y) {
        // The point is relative to the menu window. At 96 dpi a pixel is 15 twips, so (6000, 2100)
        // becomes pixel (400, 140).
        QTest::mouseMove(fixture->program.mainMenu(),
                         QPoint(ui::twipsToPixelsX(x), ui::twipsToPixelsY(y)));
        // Lets pending events be handled before the caller reads the description box.
        QCoreApplication::processEvents();
    }

private slots:
    // Qt Test calls this before each test function and each data row. The wait matters because
    // pointer moves and focus need a window that is really on the screen.
    void init() {
        fixture = std::make_unique<AppFixture>();
        fixture->writeDatabase("001.001 x#");
        fixture->program.start();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->program.mainMenu()));
    }
    // Runs after a failed test too, so the old program and its screens are gone before init builds
    // the next.
    void cleanup() { fixture.reset(); }

    void window_captionSizeAndFocus() {
        QCOMPARE(
            fixture->program.mainMenu()->windowTitle(),
            u" Mirvane v2.0" + QString(36, u' ') + u"[Coded by :   I d r i s   V a l e m o n t]");
        // 709 by 541 pixels at 96 dpi.
        QCOMPARE(fixture->program.mainMenu()->size(), ui::twipsSize(10635, 8115));
        QVERIFY(!(fixture->program.mainMenu()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(fixture->program.mainMenu()->palette().color(QPalette::Window),
                 QColor(0xC0, 0xC0, 0xFF));
        // The commands alone take the focus, and from the keyboard alone.
        for (QWidget* w : fixture->program.mainMenu()->findChildren<QWidget*>()) {
            const bool isCommand = qobject_cast<ui::LabelButton*>(w) != nullptr;
            QCOMPARE(w->focusPolicy(), isCommand ? Qt::TabFocus : Qt::NoFocus);
        }
        QCOMPARE(child("Image1")->geometry(), ui::twipsRect(3240, 0, 4020, 705));
        QCOMPARE(child("Image2")->geometry(), ui::twipsRect(0, 720, 10635, 690));
        QCOMPARE(child("lblDescription")->geometry(), ui::twipsRect(5520, 2760, 4455, 3735));
        QCOMPARE(child<QLabel>("Label3")->text(), u"Developed by : Idris Valemont"_qs);
    }

    // The footer and every command caption of the three screens, in the fonts the package brings
    // in place of Arial and Verdana.
    void texts_fitTheirLabels_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("Liberation Sans") << u"Liberation Sans"_qs;
        QTest::newRow("DejaVu Sans") << u"DejaVu Sans"_qs;
    }
    // Measures each text in the row's font and collects the labels that are too narrow, so one run
    // reports them all instead of stopping at the first.
    void texts_fitTheirLabels() {
        QFETCH(QString, family);
        // The widths in pixels below depend on the resolution, so the result counts for 96 dpi.
        QCOMPARE(fixture->program.mainMenu()->logicalDpiX(), 96);
        QList<QLabel*> labels;
        for (const char* name : {"Label3", "Label4", "Label5"}) {
            labels << child<QLabel>(name);
        }
        // The list's type is spelled out because the three screens are pointers to different
        // classes.
        for (QWidget* screen : std::initializer_list<QWidget*>{fixture->program.searchScreen(),
                                                               fixture->program.readerScreen(),
                                                               fixture->program.mainMenu()}) {
            for (ui::LabelButton* button : screen->findChildren<ui::LabelButton*>()) {
                labels << button;
            }
        }
        // Three footer labels and the 13 commands of the three screens. The count catches a search
        // that finds too few buttons, which would otherwise pass unnoticed; it must change when a
        // command is added or removed.
        QCOMPARE(labels.size(), 3 + 13);
        QStringList tooWide;
        for (const QLabel* label : labels) {
            QFont font = label->font();
            // Replaces the family alone, so the label's own size and weight still count in the
            // measurement.
            font.setFamilies({family});
            // Qt quietly substitutes another font for a family that is not installed. QFontInfo
            // tells which one is really used, so the widths cannot come from the wrong font.
            QCOMPARE(QFontInfo(font).family(), family);
            const int needed = QFontMetrics(font, label).horizontalAdvance(label->text());
            if (needed > label->contentsRect().width()) {
                tooWide << u"%1 needs %2 px in %3 px"_qs.arg(label->text())
                               .arg(needed)
                               .arg(label->contentsRect().width());
            }
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(u"; ")));
    }

    // Down to each drop-down's list, which is out of sight until it opens. The drawings that only
    // decorate a screen (shapes, lines, the focus mark) are left out.
    void accessibility_everyInterfaceIsNamed_data() {
        QTest::addColumn<QString>("screenName");
        for (const char* name : {"Form1", "Form2", "Form3"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    // Makes two checks on one walk from the screen downwards: each interface reached has a name,
    // and the walk reaches the controls it should and leaves out the decorations.
    void accessibility_everyInterfaceIsNamed() {
        QFETCH(QString, screenName);
        QWidget* screen = fixture->screenNamed(screenName);
        QSet<QObject*> reached;
        QStringList nameless;
        walkAccessible(QAccessible::queryAccessibleInterface(screen), QString(), reached, nameless);
        // The list inside a drop-down is not a direct child of the screen, so the loop further
        // down does not cover it.
        for (const QComboBox* combo : screen->findChildren<QComboBox*>()) {
            QVERIFY(reached.contains(combo->view()));
        }
        for (QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool decorative = qobject_cast<widgets::Shape*>(control) != nullptr ||
                                    qobject_cast<widgets::Line*>(control) != nullptr ||
                                    qobject_cast<ui::FocusMark*>(control) != nullptr;
            // Here != works as an exclusive or: a control must be reached or be decorative, but
            // not both. A shape that is reached fails just as a button that is not.
            QVERIFY2(reached.contains(control) != decorative, qPrintable(control->objectName()));
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u"; ")));
    }

    void commands_placesAndTooltips() {
        const QStringList captions{u"Search in Holy Quran"_qs, u"View Surat or Ayat !"_qs,
                                   u"About This Software"_qs, u"Quit This Program"_qs};
        // The first two commands have no tooltip.
        const QStringList tooltips{QString(), QString(), u"About This Software."_qs,
                                   u"Quit This Program."_qs};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(command(i)->text(), captions[i]);
            QCOMPARE(command(i)->toolTip(), tooltips[i]);
            // The position is that of the shape around the caption. The tops are 1080 twips apart:
            // 2880, 3960, 5040 and 6120, or 192, 264, 336 and 408 pixels at 96 dpi.
            QCOMPARE(command(i)->shape()->geometry(),
                     ui::twipsRect(600, 2880 + 1080 * i, 3135, 375));
        }
    }

    void description_hoverTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("search")
            << 0
            << u"\r\nSearch any word or phrase in the Holy Quran. You can also "
               u"search in a specific surat for a faster search. Options of "
               u"Case Sensitive and Case Insensitive are also provided. You can "
               u"save the result to a text file also."_qs;
        QTest::newRow("view")
            << 1
            << u"\r\nView complete Surats of the Holy Quran in this section. You "
               u"can also view a specific Ayat easily just by selecting the surat "
               u"and entering the Ayat Number. Moreover you can also save the "
               u"results afterwards..."_qs;
        QTest::newRow("about") << 2 << u"\r\nRead about me and this software."_qs;
        QTest::newRow("quit") << 3 << u"\r\nClick to quit this program."_qs;
    }
    // The text must appear when the pointer comes over a command, go when it moves to the bare
    // surface, and come back when the command gets the keyboard focus.
    void description_hoverTexts() {
        QFETCH(int, index);
        QFETCH(QString, text);
        moveToTwips(2000, 2880 + 1080 * index + 180);  // the middle of the caption
        QCOMPARE(description()->text(), text);
        // Bare surface, away from the commands and the description box. Emptying the box here
        // makes sure that the text checked last comes from the focus and not from the earlier
        // hover.
        moveToTwips(5000, 7000);
        QCOMPARE(description()->text(), QString());
        // Setting the focus on a widget that already has it sends no focus event. The first
        // command may hold it since the menu was shown, so it is cleared first.
        command(index)->clearFocus();
        command(index)->setFocus(Qt::TabFocusReason);
        QCOMPARE(description()->text(), text);
    }

    // The first command has the focus when the menu is first shown, and the command that opened a
    // screen when the menu comes back from it; Tab, Shift+Tab and the arrows go round the four,
    // and the description box follows.
    void focus_startsOnSearch_movesRoundTheCommands() {
        // QApplication::focusWidget gives a widget of the active window, so the test waits until
        // the menu is active and not just visible.
        QVERIFY(QTest::qWaitForWindowActive(fixture->program.mainMenu()));
        QCOMPARE(QApplication::focusWidget(), command(0));
        const QString searchText = command(0)->accessibleDescription();
        QCOMPARE(description()->text(), u"\r\n" + searchText);
        // Each step starts where the one before ended, so the order matters. From 0 the focus goes
        // 1, 2, 3, round to 0, back round to 3, then 2 and 1. Shift+Tab reaches Qt as Key_Backtab.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int then;
        } steps[] = {
            {Qt::Key_Tab, Qt::NoModifier, 1},   {Qt::Key_Down, Qt::NoModifier, 2},
            {Qt::Key_Right, Qt::NoModifier, 3}, {Qt::Key_Tab, Qt::NoModifier, 0},
            {Qt::Key_Up, Qt::NoModifier, 3},    {Qt::Key_Backtab, Qt::ShiftModifier, 2},
            {Qt::Key_Left, Qt::NoModifier, 1},
        };
        for (const auto& [key, modifiers, then] : steps) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCOMPARE(QApplication::focusWidget(), command(then));
            QCOMPARE(description()->text(), u"\r\n" + command(then)->accessibleDescription());
        }
        // Back from another screen, the focus is on the command that opened it.
        const struct {
            Qt::Key key;
            QWidget* screen;
            // The command expected to have the focus on return. The steps above end on command 1,
            // which is also the one for the first visit. The second visit leaves from 1 and must
            // come back to 0, so the focus really follows the opener and does not just stay where
            // it was.
            int command;
        } visits[] = {{Qt::Key_V, fixture->program.readerScreen(), 1},
                      {Qt::Key_S, fixture->program.searchScreen(), 0}};
        for (const auto& [key, screen, opener] : visits) {
            QTest::keyClick(QApplication::focusWidget(), key);
            // Escape is sent to the widget with the focus, which is still one of the menu's until
            // the other screen becomes active.
            QVERIFY(QTest::qWaitForWindowActive(screen));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(QTest::qWaitForWindowActive(fixture->program.mainMenu()));
            QCOMPARE(QApplication::focusWidget(), command(opener));
            QCOMPARE(description()->text(), u"\r\n" + command(opener)->accessibleDescription());
        }
    }

    void description_bareSurfaceEmpties_otherLabelsAndPicturesDoNot() {
        // Compared once after all six moves. That is enough, because none of them is over a
        // command: a box emptied on the way would have nothing to fill it again.
        const QString shown = description()->text();
        moveToTwips(1000, 2100);  // over other labels and pictures first: "Menu :"
        moveToTwips(6000, 2100);  // "Description :"
        moveToTwips(7000, 4000);  // the description box itself
        moveToTwips(5000, 300);   // the calligraphy heading
        moveToTwips(3000, 1000);  // the title banner
        moveToTwips(1500, 7750);  // the footer
        QCOMPARE(description()->text(), shown);

        // The first shape starts at 2880, so 2900 is inside it but still above the caption.
        moveToTwips(2000, 2880 + 20);  // the band of a shape above its caption is bare surface
        QCOMPARE(description()->text(), QString());
        // 4140 is the middle of the second caption (2880 + 1080 + 180). This fills the box again,
        // so that the divider line has a text to empty.
        moveToTwips(2000, 4020 + 120);
        QVERIFY(!description()->text().isEmpty());
        moveToTwips(4560, 4000);  // on the divider line
        QCOMPARE(description()->text(), QString());
    }

    // The hooks record the box, so its text, icon and title can be compared without anyone closing
    // it. The menu must stay the one visible screen.
    void about_showsTheSevenLines() {
        testsupport::screens::clickCommand(*fixture->program.mainMenu(), app::Form3::kAbout);
        QCOMPARE(fixture->hooks.boxes,
                 (QList<Box>{{u"Search and View any Surat or Ayat in the Holy Quran. \r\n"
                              u"Developed by : Idris Valemont\r\n"
                              u"Date Completed : Nov 04, 2007\r\n"
                              u"Company Name : Ivale\r\n"
                              u"Company Web : ivale.example\r\n"
                              u"Email ID : idris@ivale.example\r\n"
                              u"Personal Web : idris.ivale.example"_qs,
                              Icon::Information, u"About This Software !"_qs}}));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form3"_qs});
    }

    void navigation_toEachScreenAndBack_keepsTheDescription() {
        // The middle of the first caption, 2880 + 180.
        moveToTwips(2000, 3060);
        const QString searchHover = description()->text();
        // One screen is visible at a time: opening the search hides the menu, and its command for
        // the main screen brings the menu back with the hover text still in place.
        testsupport::screens::clickCommand(*fixture->program.mainMenu(), app::Form3::kSearch);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form1"_qs});
        SearchScreenDriver(*fixture->program.searchScreen())
            .click(search::screen::Form1::kGotoMainScreen);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form3"_qs});
        QCOMPARE(description()->text(), searchHover);
        testsupport::screens::clickCommand(*fixture->program.mainMenu(), app::Form3::kView);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form2"_qs});
        ReaderScreenDriver(*fixture->program.readerScreen())
            .click(reader::screen::Form2::kGotoMainScreen);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{u"Form3"_qs});
        // Moving between the screens must not raise a box, the farewell included, since leaving a
        // screen this way is not quitting.
        QVERIFY(fixture->hooks.boxes.isEmpty());
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_mainmenu.moc"
