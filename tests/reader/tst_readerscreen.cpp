// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxText.h"
#include "Controls.h"
#include "FakeHooks.h"
#include "Fixture.h"
#include "ReaderFixture.h"
#include "data/Module1.h"
#include "ui/LabelButton.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "widgets/RichTextBox.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using testsupport::database;
using testsupport::describe;
using testsupport::screens::ReaderFixture;

namespace {

// Two surats of two ayats each, in the order 001.001, 001.002, 002.001, 002.002. Expected values
// below follow from this: surat 2 reports "Ayats : 2", and ayat 2 of surat 2 reads "002.002 d".
// Adding or renumbering a record changes those texts.
const QByteArray kSmall = database({QStringLiteral("001.001 a"), QStringLiteral("001.002 b"),
                                    QStringLiteral("002.001 c"), QStringLiteral("002.002 d")});

}  // namespace

// Each test builds its own ReaderFixture over kSmall, so no selection, text or counter passes from
// one test to the next. The tests work the screen through fixture.screen and then read the
// controls back. Where message boxes or save requests matter, a FakeHooks is declared before the
// fixture, so that it records from the moment the screen loads and outlives the fixture.
class ReaderScreenTest : public QObject {
    Q_OBJECT

private slots:
    void afterLoad();
    void viewsRightAfterLoad();
    void ayatNoHoldsThreeCharacters();
    void focusOrder();
    void layout_data();
    void layout();
    void look();
    void window();
    void commands();
    void gotoMainScreenKeepsEverything();
    void saveWritesWhatTheBoxShows();
    void saveWithNothingShown();
};

void ReaderScreenTest::afterLoad() {
    ReaderFixture fixture(kSmall);
    QListWidget* list = fixture.screen.suratList();
    QComboBox* combo = fixture.screen.suratList1();
    QCOMPARE(list->count(), 114);
    QCOMPARE(combo->count(), 114);
    // SuratNames is read from index 1 while list rows and combo items count from 0, hence the i -
    // 1: row 0 holds SuratNames[1] and row 113 holds SuratNames[114].
    for (int i = 1; i <= 114; ++i) {
        QCOMPARE(list->item(i - 1)->text(), Module1::SuratNames[i]);
        QCOMPARE(combo->itemText(i - 1), Module1::SuratNames[i]);
    }
    QCOMPARE(list->item(113)->text(), QStringLiteral("114. Al-Nas (Mankind)"));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!list->isSortingEnabled());
    // QComboBox selects its first item by itself when items are added to an empty, non-editable
    // one, so -1 holds only if the selection is cleared after filling.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    QVERIFY(!combo->isEditable());
    QCOMPARE(fixture.screen.ayatNo()->text(), QStringLiteral("20"));
    QCOMPARE(fixture.screen.status()->text(), QStringLiteral("Select a Surat :"));
    QCOMPARE(fixture.screen.results()->text(), QString());
}

// Both views need a chosen surat. With none chosen each click reports the same error, so the list
// of boxes holds that text twice, and the status line keeps its prompt.
void ReaderScreenTest::viewsRightAfterLoad() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kSmall);
    fixture.screen.click(reader::screen::Form2::kViewSurat);
    fixture.screen.click(reader::screen::Form2::kViewAyat);
    const QString noSurat = QStringLiteral("Error ! | information | Please select a surat first !");
    QCOMPARE(describe(hooks.boxes), (QStringList{noSurat, noSurat}));
    QCOMPARE(fixture.screen.status()->text(), QStringLiteral("Select a Surat :"));
}

void ReaderScreenTest::ayatNoHoldsThreeCharacters() {
    ReaderFixture fixture(kSmall);
    QLineEdit* ayatNo = fixture.screen.ayatNo();
    ayatNo->setFocus();
    // Moves the cursor to the end without selecting. If "20" were selected, the typed "5" would
    // replace it instead of giving "205".
    ayatNo->end(false);
    QTest::keyClicks(ayatNo, QStringLiteral("5"));
    QCOMPARE(ayatNo->text(), QStringLiteral("205"));
    // The field is full at three characters, so a fourth key leaves "205" as it was.
    QTest::keyClicks(ayatNo, QStringLiteral("7"));
    QCOMPARE(ayatNo->text(), QStringLiteral("205"));

    ayatNo->clear();
    // Pasting into the emptied field is cut to the limit rather than refused: "12345" becomes
    // "123". This overwrites the clipboard of the application.
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    ayatNo->paste();
    QCOMPARE(ayatNo->text(), QStringLiteral("123"));
}

void ReaderScreenTest::focusOrder() {
    ReaderFixture fixture(kSmall);
    // QApplication::focusWidget() reports a widget only while a window of the application is
    // active, so the test waits for that before it looks at focus or sends keys.
    fixture.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    QCOMPARE(QApplication::focusWidget(), fixture.screen.results());
    // The commands follow the controls, in the order of their indexes, and lead back to the first.
    QList<QWidget*> order{fixture.screen.ayatNo(), fixture.screen.suratList1(),
                          fixture.screen.suratList()};
    // kExit serves as the last button index. A button numbered after it would need this bound
    // moved, or the Tab walk would not match.
    for (int i = 0; i <= reader::screen::Form2::kExit; ++i) {
        order << testsupport::screens::commandButton(fixture.form, i);
    }
    // The results box held the focus at the start, so passing it again and reaching ayatNo a
    // second time proves that the chain closes.
    order << fixture.screen.results() << fixture.screen.ayatNo();
    for (QWidget* next : order) {
        // Tab goes to whichever widget has the focus now, so each step builds on the one before.
        // QCOMPARE leaves the test at the first mismatch, and later steps never run from a wrong
        // place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// Each row is an object name with its left, top, width and height in twips. A twip is 1/1440 inch,
// so at 96 dpi 15 twips make a pixel and a left edge of 240 lies at pixel 16.
void ReaderScreenTest::layout_data() {
    testsupport::screens::addPlaceColumns();
    using testsupport::screens::addPlace;
    addPlace("Shape2", 240, 480, 2655, 6855);
    addPlace("Label2", 360, 840, 2055, 255);
    addPlace("SuratList", 360, 1200, 2415, 2010);
    addPlace("Label3", 360, 4440, 2055, 255);
    addPlace("Label4", 360, 4815, 855, 255);
    addPlace("AyatNo", 1320, 4800, 1095, 375);
    addPlace("Label5", 360, 5295, 1215, 255);
    addPlace("SuratList1", 1320, 5280, 1455, 315);
    addPlace("lblSuratDescription", 4800, 120, 5655, 255);
    addPlace("txtResults", 3000, 480, 7455, 6855);
    // Each button shares the left edge and width of the shape with the same number and sits
    // centered in its height: 60 twips above, 255 of button and 60 below make the shape's 375.
    // Move the two rows of a pair together.
    addPlace("CommandButton_0", 480, 3420, 1695, 255);
    addPlace("Shape_0", 480, 3360, 1695, 375);
    addPlace("CommandButton_1", 480, 5940, 1695, 255);
    addPlace("Shape_1", 480, 5880, 1695, 375);
    addPlace("CommandButton_2", 1800, 7635, 2655, 255);
    addPlace("Shape_2", 1800, 7575, 2655, 375);
    addPlace("CommandButton_3", 4800, 7620, 2295, 255);
    addPlace("Shape_3", 4800, 7560, 2295, 375);
    addPlace("CommandButton_4", 7440, 7620, 1575, 255);
    addPlace("Shape_4", 7440, 7560, 1575, 375);
}

// Runs once per row of layout_data(), with a new screen each time, so one misplaced control fails
// under its own row and does not hide the others.
void ReaderScreenTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    ReaderFixture fixture(kSmall);
    QVERIFY(testsupport::screens::placedAt(fixture.form, name, twips));
}

void ReaderScreenTest::look() {
    ReaderFixture fixture(kSmall);
    // Looks a label up by object name. findChild gives null for a name that does not exist, and
    // the callers use the result directly, so the names here must match the form's.
    const auto label = [&](const char* name) {
        return fixture.form.findChild<QLabel*>(QString::fromLatin1(name));
    };
    for (const char* heading : {"Label2", "Label3"}) {
        QCOMPARE(label(heading)->font(), ui::look::arial(12, true));
        QCOMPARE(label(heading)->palette().color(QPalette::WindowText), ui::look::kNavy);
    }
    QCOMPARE(label("Label2")->text(), QStringLiteral("Select a Surat :"));
    QCOMPARE(label("Label3")->text(), QStringLiteral("View an ayat :"));
    QCOMPARE(label("Label4")->text(), QStringLiteral("Ayat No."));
    QCOMPARE(label("Label5")->text(), QStringLiteral("Surat :"));
    QCOMPARE(label("Label4")->font(), ui::look::arial(9.75));
    QCOMPARE(label("Label5")->font(), ui::look::arial(9.75));

    QLabel* status = fixture.screen.status();
    QCOMPARE(status->font(), ui::look::arial(11.25, true));
    QCOMPARE(status->palette().color(QPalette::WindowText), ui::look::kNavy);
    // Tested as a bit because an alignment can also carry a vertical flag, which an equality check
    // would reject.
    QVERIFY(status->alignment() & Qt::AlignRight);

    // Arial 9.75, with a face named for each other script.
    QCOMPARE(fixture.screen.results()->font(), ui::look::resultsFont(9.75));
    QCOMPARE(fixture.screen.results()->font().families().first(), u"Arial"_qs);
    QCOMPARE(fixture.screen.results()->palette().color(QPalette::Base),
             ui::look::kResultsBackground);

    const auto* frame = fixture.form.findChild<widgets::Shape*>(QStringLiteral("Shape2"));
    QCOMPARE(frame->borderColor(), ui::look::kNavy);
    // A QColor that was never set is invalid, while Qt::transparent is a valid color, so this asks
    // for no fill color at all rather than a see-through one.
    QVERIFY(!frame->fillColor().isValid());
    QCOMPARE(fixture.form.palette().color(QPalette::Window), ui::look::kScreenBackground);

    // The names given to assistive tools drop the " :" of the visible captions: "Surat :" is
    // announced as "Surat".
    QCOMPARE(fixture.screen.ayatNo()->accessibleName(), QStringLiteral("Ayat No."));
    QCOMPARE(fixture.screen.suratList1()->accessibleName(), QStringLiteral("Surat"));
    QCOMPARE(fixture.screen.suratList()->accessibleName(), QStringLiteral("Select a Surat"));
    QVERIFY(!fixture.screen.results()->accessibleName().isEmpty());
}

void ReaderScreenTest::window() {
    ReaderFixture fixture(kSmall);
    QCOMPARE(fixture.form.windowTitle(),
             QStringLiteral("  View any Surat or Ayat of the Holy Quran !"));
    // Equal minimum and maximum sizes fix the window at 10635 by 8115 twips, which is why the
    // maximize button is absent below.
    QCOMPARE(fixture.form.minimumSize(), ui::twipsSize(10635, 8115));
    QCOMPARE(fixture.form.maximumSize(), ui::twipsSize(10635, 8115));
    const Qt::WindowFlags flags = fixture.form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

void ReaderScreenTest::commands() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kSmall);
    // The position in this list is the button index, so the order matters. "View" stands twice,
    // and only the tool tips tell those two buttons apart, which the last tool tip check relies
    // on.
    const QStringList captions{"View", "View", "Save the Surat As", "Goto Main Screen", "Exit"};
    for (int i = 0; i < captions.size(); ++i) {
        const ui::LabelButton* button = testsupport::screens::commandButton(fixture.form, i);
        QCOMPARE(button->text(), captions[i]);
        QCOMPARE(button->index(), i);
        QVERIFY(!button->toolTip().isEmpty());
    }
    const auto toolTip = [&](int i) {
        return testsupport::screens::commandButton(fixture.form, i)->toolTip();
    };
    QCOMPARE(toolTip(2), QStringLiteral("Save this result to a text file."));
    QCOMPARE(toolTip(4), QStringLiteral("Quit this program"));
    QVERIFY(toolTip(0) != toolTip(1));

    // Exit must run the quit callback exactly once, without a question or message and without also
    // going to the main screen.
    fixture.screen.click(reader::screen::Form2::kExit);
    QCOMPARE(fixture.quitRuns, 1);
    QCOMPARE(fixture.gotoMainScreenRuns, 0);
    QVERIFY(hooks.boxes.isEmpty());
}

void ReaderScreenTest::gotoMainScreenKeepsEverything() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kSmall);
    // The list gets surat 2 and the combo surat 1 on purpose: with different values, a screen that
    // mixed up the two selections on its return would be caught.
    fixture.screen.showSurat(2);
    fixture.screen.chooseAyatSurat(1);
    fixture.screen.setAyatNo(QStringLiteral("7"));
    const QString results = fixture.screen.results()->text();
    const QString status = fixture.screen.status()->text();
    QCOMPARE(status, QStringLiteral("002. Al-Baqara (The Cow)  |  Ayats : 2"));

    // The command hides the form and runs its callback once. The form is kept alive, so its
    // controls still hold their contents when showScreen() brings it back.
    fixture.screen.click(reader::screen::Form2::kGotoMainScreen);
    QVERIFY(!fixture.form.isVisible());
    QCOMPARE(fixture.gotoMainScreenRuns, 1);

    fixture.form.showScreen();
    QVERIFY(fixture.form.isVisible());
    QCOMPARE(fixture.screen.suratList()->selectedItems().size(), 1);
    QCOMPARE(fixture.screen.suratList()->selectedItems().first()->text(), Module1::SuratNames[2]);
    QCOMPARE(fixture.screen.suratList1()->currentText(), Module1::SuratNames[1]);
    QCOMPARE(fixture.screen.ayatNo()->text(), QStringLiteral("7"));
    QCOMPARE(fixture.screen.results()->text(), results);
    QCOMPARE(fixture.screen.status()->text(), status);
    // Counts the boxes of the whole test, so hiding the screen and showing it again must not raise
    // a further one.
    QCOMPARE(hooks.boxes.size(), 1);
}

void ReaderScreenTest::saveWritesWhatTheBoxShows() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kSmall);
    fixture.screen.showAyat(2, QStringLiteral("2"));
    const QString target = fixture.folder() + u"/ayat";
    // The answer has to be queued before the click, because the file name is asked for while the
    // click is being handled.
    hooks.saveAnswers << target;

    fixture.screen.click(reader::screen::Form2::kSave);

    QCOMPARE(hooks.saveRequests.size(), 1);
    QCOMPARE(hooks.saveRequests[0].title,
             QStringLiteral("Enter a file name to store the results in it :"));
    QCOMPARE(hooks.saveRequests[0].filter, QStringLiteral("Text Files|*.txt"));
    // The answer had no extension, so ".txt" is added to the file name. The bytes are compared
    // whole, including the closing CR LF, and the message below must name the path with its
    // extension.
    QCOMPARE(testsupport::readFile(target + u".txt"), QByteArray("002.002 d\r\n"));
    QCOMPARE(describe(hooks.boxes),
             QStringList{u"Result Saved ! | information | The result has been saved successfully "
                         u"to \"" +
                         target + u".txt\""});
}

// The check for an empty results box comes before the file name is asked for: the user gets one
// message and no save request is made.
void ReaderScreenTest::saveWithNothingShown() {
    testsupport::FakeHooks hooks;
    ReaderFixture fixture(kSmall);
    fixture.screen.click(reader::screen::Form2::kSave);
    QCOMPARE(describe(hooks.boxes),
             QStringList{"Mirvane | information | There is nothing in the results box to save !"});
    QVERIFY(hooks.saveRequests.isEmpty());
}

QTEST_MAIN(ReaderScreenTest)
#include "tst_readerscreen.moc"
