// SPDX-License-Identifier: GPL-3.0-or-later
// The search screen: how it opens, its checks, its busy guard, its failures and the marking of
// hits.
#include "BoxText.h"
#include "Controls.h"
#include "Fixture.h"
#include "SearchFixtures.h"
#include "SearchScreenFixture.h"
#include "data/Module1.h"
#include "hooks/CommonDialog.h"
#include "platform/InputFile.h"
#include "platform/RuntimeError.h"
#include "search/screen/SearchHighlighter.h"
#include "ui/LabelButton.h"
#include "ui/Twips.h"
#include "widgets/ProgressBar.h"
#include "widgets/QtHooks.h"
#include "widgets/RichTextBox.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QRadioButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <memory>

using namespace testsupport;
using testsupport::Box;
using testsupport::screens::SearchScreenFixture;

namespace {

// The expected window colour, checked on the form and again on the option controls, the check box
// and the frame, so a control left with a different background shows up.
const QColor kScreenColour(0xC0, 0xC0, 0xFF);

// Builds the box expected at the end of a completed search. Icon and caption are fixed and the
// message varies, so comparing a whole Box checks all three at once.
Box closing(const QString& message) {
    return {message, hooks::Icon::Information, QStringLiteral("Search Complete !")};
}

// What failingSearch expects for its three faults alike. The two sentences are parted by CR LF,
// which must match exactly.
const Box kUnexpected{QStringLiteral("Sorry ! An unexpected error occurred.\r\n"
                                     "Please contact the software developer."),
                      hooks::Icon::Critical, QStringLiteral("Error !")};

// One marked stretch of a block's text, counted in UTF-16 units from the start of that block, the
// way QTextLayout::FormatRange counts.
struct Hit {
    int start;
    int length;
    // QCOMPARE on a QList<Hit> needs an equality operator for the elements.
    friend bool operator==(const Hit&, const Hit&) = default;
};

// QCOMPARE finds this through argument-dependent lookup and prints a mismatch as, say, "8+4". The
// string is newly allocated and QTest frees it, so a pointer to static text must not be returned
// here.
char* toString(const Hit& hit) {
    return QTest::toString(QString::asprintf("%d+%d", hit.start, hit.length));
}

// The blocks the results box shows now, after painting it.
QList<QTextBlock> visibleBlocks(widgets::RichTextBox* box) {
    // The picture is thrown away. The grab is there for the paint it forces, so that layout and
    // marks are up to date before the blocks are read.
    box->viewport()->grab();
    const QRect area = box->viewport()->rect();
    // cursorForPosition gives the nearest text position, so when the text ends above the bottom
    // edge this is the number of the last block.
    const int last = box->cursorForPosition(area.bottomRight()).block().blockNumber();
    QList<QTextBlock> blocks;
    // Runs from the block at the top left corner through the last one inclusive. A partly visible
    // block at either edge counts as shown.
    for (QTextBlock b = box->cursorForPosition(area.topLeft()).block();
         b.isValid() && b.blockNumber() <= last; b = b.next()) {
        blocks.append(b);
    }
    return blocks;
}

// The faces that draw part of text laid out in font, as Qt lays it out on one line.
QStringList facesDrawing(const QString& text, const QString& part, const QFont& font) {
    // A bare layout goes through Qt's own font choice, including the fallback to another face for
    // characters that the requested one lacks.
    QTextLayout layout(text, font);
    layout.beginLayout();
    // The huge width keeps the text from wrapping: one line is created, and text that wrapped past
    // it would have no glyphs to report.
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    QStringList faces;
    // Takes the first occurrence of part. The caller must have checked that text contains it,
    // since indexOf would otherwise give -1 and the runs would no longer be those of part.
    for (const QGlyphRun& run : layout.glyphRuns(int(text.indexOf(part)), int(part.size()))) {
        // The raw font names the face that really draws the glyphs, not the family that was asked
        // for.
        faces << run.rawFont().familyName();
    }
    // Several runs in one face reduce to one name, so a result with two names means that the word
    // is split between faces.
    faces.removeDuplicates();
    return faces;
}

}  // namespace

// QTest runs each private slot as a test, once per row where a matching _data slot exists. Most
// build a FakeHooks and then a SearchScreenFixture, drive the controls, and compare the boxes,
// beeps and yields the hooks recorded with what the screen shows. The hooks are declared first so
// that they outlive the form that uses them.
class SearchScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots. The surat list and the messages that name a surat are
    // compared with Module1::SuratNames, so the table has to be filled by then.
    void initTestCase() { Module1::FillSuratNames(); }

    // Reads the form's properties before it is shown. Just the focus check at the end needs a
    // real, active window.
    void opensAsDesigned() {
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture;
        search::screen::Form1& form = fixture.form;

        QCOMPARE(form.windowTitle(), QStringLiteral(" Search any word or phrase in Holy Quran !"));
        // Twips are 1/1440 inch. The expected size goes through ui::twipsSize, so no pixel count
        // is written down here.
        QCOMPARE(form.size(), ui::twipsSize(10665, 8085));
        // This hint combines the minimise and maximise bits, and testFlags asks for both.
        QVERIFY(form.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
        QCOMPARE(form.palette().color(QPalette::Window), kScreenColour);

        // Both buttons of each pair are checked, the one that is on and the one that is off, so
        // the default is pinned for case and for scope.
        QVERIFY(fixture.screen.option("optCaseI")->isChecked());
        QVERIFY(!fixture.screen.option("optCaseS")->isChecked());
        QVERIFY(fixture.screen.option("optFullQuran")->isChecked());
        QVERIFY(!fixture.screen.option("optOnlySurat")->isChecked());
        QVERIFY(!fixture.screen.wholeWords()->isChecked());
        QCOMPARE(fixture.screen.wholeWords()->text(), u"Whole words only"_qs);
        QVERIFY(fixture.screen.searchText()->text().isEmpty());
        QVERIFY(fixture.screen.results()->text().isEmpty());
        QCOMPARE(fixture.screen.progress()->value(), 0.0F);

        QComboBox* list = fixture.screen.suratList();
        QVERIFY(!list->isEditable());
        // No surat is chosen at the start, neither by index nor by text. The "no surat chosen" row
        // of refusesIncompleteInput depends on this state.
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->currentText().isEmpty());
        QCOMPARE(list->count(), 114);
        for (int i = 0; i < 114; ++i) {
            // The table counts from 1 and the list from 0: item 0 is SuratNames[1] and item 113 is
            // SuratNames[114].
            QCOMPARE(list->itemText(i), Module1::SuratNames[std::size_t(i) + 1]);
        }

        // Tips and captions are matched by position with the button index, from 0 for Search to 3
        // for Exit, so the two lists must keep the same order.
        const QStringList tips{"Click here to start searching the word.",
                               "Save this result to a text file.", "Go back to the main menu.",
                               "Quit this program"};
        const QStringList captions{"Search", "Save this result As", "Goto Main Screen", "Exit"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(fixture.screen.button(i)->text(), captions[i]);
            QCOMPARE(fixture.screen.button(i)->toolTip(), tips[i]);
        }
        auto* dialog = form.findChild<hooks::CommonDialog*>("DialogBox");
        // findChild gives null when no child has this name and type; stopping here keeps the next
        // lines from dereferencing it.
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Enter a file name to store the results in it :"));
        QCOMPARE(dialog->filter(), QStringLiteral("Text Files|*.txt"));

        for (const char* name : {"Label1", "Label2", "Label7"}) {
            auto* label = form.findChild<QLabel*>(name);
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        }
        for (const char* name : {"txtSearchText", "txtResults", "optOnlySurat", "optFullQuran"}) {
            const QFont font = form.findChild<QWidget*>(name)->font();
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QCOMPARE(font.pointSizeF(), 9.75);
        }
        QCOMPARE(fixture.screen.results()->palette().color(QPalette::Base),
                 QColor(0x80, 0x80, 0xFF));
        for (const char* name :
             {"optCaseS", "optCaseI", "optOnlySurat", "optFullQuran", "chkWholeWords", "Frame1"}) {
            QCOMPARE(form.findChild<QWidget*>(name)->palette().color(QPalette::Window),
                     kScreenColour);
        }

        // The commands follow the controls, in the order of their indexes.
        // Each name in plain words, whatever the caption's look ("CaSe InSeNsiTiVE").
        const QStringList names{"Text to search",       "Results",          "Case Sensitive",
                                "Case Insensitive",     "Only In :",        "Only In",
                                "All the Holy Quran !", "Whole words only", "Search",
                                "Save this result As",  "Goto Main Screen", "Exit"};
        // Both lists are filled in the same walk, so entry i of one belongs to entry i of the
        // other.
        QStringList order;
        QStringList accessibleNames;
        QWidget* w = fixture.screen.searchText();
        // The focus chain is a ring through the window's widgets. Testing the condition at the end
        // lets the walk take in its starting widget and stop when it comes round to it again.
        do {
            // The chain also holds widgets that Tab passes over, such as labels; these are left
            // out of the order.
            if ((w->focusPolicy() & Qt::TabFocus) != 0) {
                order << w->objectName();
                accessibleNames << w->accessibleName();
            }
            w = w->nextInFocusChain();
        } while (w != fixture.screen.searchText());
        QCOMPARE(order,
                 QStringList({"txtSearchText", "txtResults", "optCaseS", "optCaseI", "optOnlySurat",
                              "SuratList", "optFullQuran", "chkWholeWords", "CommandButton_0",
                              "CommandButton_1", "CommandButton_2", "CommandButton_3"}));
        QCOMPARE(accessibleNames, names);
        // The caption keeps its mixed capitals although the accessible name checked above is "Case
        // Insensitive".
        QCOMPARE(form.findChild<QRadioButton*>("optCaseI")->text(), u"CaSe InSeNsiTiVE"_qs);

        form.showScreen();
        // QApplication::focusWidget is null while no window of the program is active, so the check
        // has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), fixture.screen.searchText());
    }

    // Qt makes radio buttons under one parent exclusive. Were the case and scope buttons one
    // group, a click on one pair would clear the choice in the other.
    void optionGroupsAreSeparate() {
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture;
        // Lists the checked buttons in a fixed order, so one comparison shows both groups
        // together: exactly one name from each is expected.
        const auto checked = [&] {
            QStringList names;
            for (const char* name : {"optCaseS", "optCaseI", "optOnlySurat", "optFullQuran"}) {
                if (fixture.screen.option(name)->isChecked()) {
                    names << QString::fromLatin1(name);
                }
            }
            return names;
        };
        // These two are on from the start; clicking a checked radio button must leave it on.
        fixture.screen.option("optCaseI")->click();
        fixture.screen.option("optFullQuran")->click();
        QCOMPARE(checked(), QStringList({"optCaseI", "optFullQuran"}));
        fixture.screen.option("optCaseS")->click();
        QCOMPARE(checked(), QStringList({"optCaseS", "optFullQuran"}));
        // The second click must not switch the button off, and the case choice made before must
        // survive both.
        fixture.screen.option("optOnlySurat")->click();
        fixture.screen.option("optOnlySurat")->click();
        QCOMPARE(checked(), QStringList({"optCaseS", "optOnlySurat"}));
        fixture.screen.option("optCaseI")->click();
        QCOMPARE(checked(), QStringList({"optCaseI", "optOnlySurat"}));
    }

    // One row for each control: left, top, width and height in twips. The names are object names,
    // by which placesEveryControl looks the control up.
    void placesEveryControl_data() {
        testsupport::screens::addPlaceColumns();
        using testsupport::screens::addPlace;
        addPlace("Label2", 360, 600, 1815, 255);
        addPlace("txtSearchText", 2280, 540, 5775, 375);
        addPlace("CommandButton_0", 8520, 600, 1695, 255);
        // Each Shape shares the left edge and width of its command and stands 60 twips out above
        // and below: 540 to 915 around 600 to 855.
        addPlace("Shape_0", 8520, 540, 1695, 375);
        addPlace("optCaseS", 2280, 960, 2295, 255);
        addPlace("optCaseI", 5040, 960, 2655, 255);
        addPlace("chkWholeWords", 7860, 960, 2415, 255);
        addPlace("Label1", 360, 1320, 1455, 255);
        addPlace("Frame1", 360, 1680, 3615, 855);
        // This button, SuratList and optFullQuran are placed relative to Frame1, not to the form.
        // SuratList ends at 1200 + 2415 = 3615, exactly the frame's width.
        addPlace("optOnlySurat", 0, 30, 1215, 255);
        addPlace("SuratList", 1200, 0, 2415, 315);
        addPlace("optFullQuran", 0, 480, 2535, 255);
        addPlace("Label7", 360, 2790, 1455, 255);
        addPlace("CommandButton_1", 3480, 2700, 2415, 255);
        addPlace("Shape_1", 3480, 2640, 2415, 375);
        addPlace("CommandButton_2", 6120, 2700, 2295, 255);
        addPlace("Shape_2", 6120, 2640, 2295, 375);
        addPlace("CommandButton_3", 8640, 2700, 1695, 255);
        addPlace("Shape_3", 8640, 2640, 1695, 375);
        addPlace("txtResults", 360, 3120, 9975, 4455);
        // The bar starts at 7560 while the results box ends at 3120 + 4455 = 7575, so the two
        // overlap by 15 twips.
        addPlace("ProgressBar", 360, 7560, 9975, 255);
    }

    // Checks one control's place three times: as shown, after enlarging the window and after
    // shrinking it.
    void placesEveryControl() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture;
        fixture.form.showScreen();
        QVERIFY(testsupport::screens::placedAt(fixture.form, name, twips));
        // Resizing the window lays nothing out again.
        fixture.form.resize(fixture.form.size() * 3 / 2);
        // Delivers the pending resize events, so that a layout reacting to them would have moved
        // the control before the next check.
        QCoreApplication::processEvents();
        QVERIFY(testsupport::screens::placedAt(fixture.form, name, twips));
        // Half of the enlarged size, so about three quarters of the original: the window is now
        // asked to be smaller than its design.
        fixture.form.resize(fixture.form.size() / 2);
        QCoreApplication::processEvents();
        QVERIFY(testsupport::screens::placedAt(fixture.form, name, twips));
    }

    // The rows also fix the order of the checks: with both inputs lacking, the message is about
    // the text. Spaces alone count as no text.
    void refusesIncompleteInput_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlySurat");
        QTest::addColumn<QString>("message");
        const QString noText = QStringLiteral("Please first enter a word or phrase to search !");
        const QString noSurat =
            QStringLiteral("Please select a surat first in which u want to search !");
        QTest::newRow("empty") << "" << false << noText;
        QTest::newRow("spaces only") << "   " << false << noText;
        QTest::newRow("no text and no surat: the text first") << "" << true << noText;
        QTest::newRow("no surat chosen") << "word" << true << noSurat;
    }

    // A refused search shows one box and leaves the screen as it was.
    void refusesIncompleteInput() {
        QFETCH(QString, text);
        QFETCH(bool, onlySurat);
        QFETCH(QString, message);
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture;
        fixture.placeDatabase(QStringLiteral("missing"));  // a scan would fail with a box
        // Seeds the box with text, since an empty one could not show whether the refusal had
        // cleared it.
        fixture.screen.results()->setText(QStringLiteral("earlier results"));
        // Kept for comparison, because a refused search must not rescale the bar either.
        const float max = fixture.screen.progress()->max();

        QTest::keyClicks(fixture.screen.searchText(), text);
        if (onlySurat) {
            fixture.screen.option("optOnlySurat")->click();
        }
        fixture.screen.click(search::screen::Form1::kSearch);

        // The whole list is compared, so a second box, such as the one a started scan would raise
        // over the missing database, fails here too.
        QCOMPARE(hooks.boxes, QList<Box>({{message, hooks::Icon::Information, "Error !"}}));
        QCOMPARE(fixture.screen.results()->text(), QStringLiteral("earlier results"));
        QCOMPARE(fixture.screen.progress()->max(), max);
        QCOMPARE(fixture.screen.progress()->value(), 0.0F);
    }

    // Beyond a line edit's default 32,767 characters, pasted and then typed on.
    void searchesALongTextWhole() {
        // 32,769 characters, two beyond the default limit, and the two that exceed it are the only
        // ones that are not "a".
        const QString text = QString(32767, u'a') + u"zz";
        const QString whole = u"001.001 " + text;
        // Tells a cut text from a whole one: a search for just the first 32,767 characters, all
        // "a", would match this record too and report 2 instead of 1.
        const QString onlyItsStart = u"001.002 " + QString(33000, u'a');
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture((whole + u'#' + onlyItsStart + u'#').toLatin1());
        // Puts in 32,768 characters at once, already one over the limit; the typed "z" then adds
        // the last.
        fixture.screen.searchText()->insert(text.chopped(1));
        QTest::keyClicks(fixture.screen.searchText(), QStringLiteral("z"));
        QCOMPARE(fixture.screen.searchText()->text().size(), text.size());
        fixture.screen.click(search::screen::Form1::kSearch);

        // The size is checked first because the next line indexes the list.
        QCOMPARE(hooks.boxes.size(), 1);
        // QVERIFY reports a failure without printing both strings, which here run to tens of
        // thousands of characters.
        QVERIFY(hooks.boxes[0] == closing(found(text, 1)));
        QVERIFY(fixture.screen.results()->text() == kCrLf2 + whole);
    }

    // A search writes its result over the memory of the one before, which the box no longer
    // shows: a large result is then not faulted in afresh at every search.
    void searchWritesOverTheLastResult() {
        testsupport::FakeHooks hooks;
        const QStringList records = verses(3000);
        SearchScreenFixture fixture(testsupport::database(records));
        // Matches all the records, so the first result is the larger one and leaves room enough
        // for the second.
        fixture.screen.search(QStringLiteral("verse"), false);
        // Kept as an address to compare, not to read through: the search that follows overwrites
        // what it points to.
        const QChar* const memory = fixture.screen.results()->text().constData();
        const qsizetype room = fixture.screen.results()->text().capacity();
        fixture.screen.search(QStringLiteral("number 2"), false);

        // The expected matches come from filtering the records directly, independently of the
        // search.
        const QStringList matches = records.filter(QStringLiteral("number 2"));
        QCOMPARE(fixture.screen.results()->text(), testsupport::listed(matches));
        QCOMPARE(hooks.boxes.last(), closing(found("number 2", matches.size())));
        // The same address alone could be a new allocation in the place of the freed one.
        QCOMPARE(fixture.screen.results()->text().constData(), memory);
        QCOMPARE(fixture.screen.results()->text().capacity(), room);
    }

    // Clicks commands from inside a running search by way of a yield, then repeats them when the
    // search is over.
    void busyGuardRefusesAllButExit() {
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture(numbered(250));
        fixture.form.showScreen();
        // The answer stays unused while the search runs, because the save is refused before it
        // asks. The later save takes it, and the file then has ".txt" added to its name.
        hooks.saveAnswers = QStringList{fixture.folder() + u"/saved"};
        // Runs at the first yield, which comes after 100 of the 250 records, so the scan is still
        // under way.
        hooks.atYield[1] = [&] {
            fixture.screen.click(search::screen::Form1::kSearch);
            fixture.screen.click(search::screen::Form1::kSave);
            fixture.screen.click(search::screen::Form1::kGotoMainScreen);
        };
        fixture.screen.search(QStringLiteral("verse"), false);

        // One beep for each of the three refused clicks.
        QCOMPARE(hooks.beeps, 3);
        QCOMPARE(hooks.boxes, QList{closing(found("verse", 250))});
        // 250 records yield at 100 and 200. A second search slipping through the guard would have
        // added yields of its own.
        QCOMPARE(hooks.yields, 2);
        QVERIFY(hooks.saveRequests.isEmpty());
        QCOMPARE(fixture.mainScreenShown, 0);
        QVERIFY(fixture.form.isVisible());

        // Idle again: every command is obeyed, and the main menu round trip keeps everything.
        fixture.screen.click(search::screen::Form1::kSave);
        QCOMPARE(hooks.saveRequests.size(), 1);
        // The file holds the text of the results box followed by one CR LF.
        QCOMPARE(testsupport::readFile(fixture.folder() + u"/saved.txt"),
                 (allNumbered(250) + QStringLiteral("\r\n")).toLatin1());
        // Moves an option off its default, so that the check after the round trip can tell a kept
        // choice from a reset one.
        fixture.screen.option("optCaseS")->click();
        fixture.screen.click(search::screen::Form1::kGotoMainScreen);
        QVERIFY(!fixture.form.isVisible());
        QCOMPARE(fixture.mainScreenShown, 1);
        fixture.form.showScreen();
        QCOMPARE(fixture.screen.results()->text(), allNumbered(250));
        QCOMPARE(fixture.screen.searchText()->text(), QStringLiteral("verse"));
        QVERIFY(fixture.screen.option("optCaseS")->isChecked());
        // Still the three from the busy phase: nothing clicked since then was refused.
        QCOMPARE(hooks.beeps, 3);
    }

    // Each yield stands for 100 records, so yield 62 falls at record 6200 of 7000, with records
    // still to come.
    void exitEndsTheProgramMidSearch_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("yield");  // at which Exit is clicked
        QTest::newRow("at the first yield") << 250 << 1;
        QTest::newRow("past the bar's scale, at the 6200th record") << 7000 << 62;
    }
    void exitEndsTheProgramMidSearch() {
        QFETCH(int, records);
        QFETCH(int, yield);
        const Box farewell{QStringLiteral("Farewell"), hooks::Icon::Information, "Mirvane"};
        testsupport::FakeHooks hooks;
        // Made here, so that its folder goes with the test, not with the child that ends.
        SearchScreenFixture fixture(numbered(records), [&] {
            // This callback stands in for the program's own farewell: one box, then the end of the
            // program.
            hooks::current().messageBox(farewell.text, farewell.icon, farewell.caption);
            hooks::endProgram();
        });
        // Ending the program would take the test run with it, so the search runs in a child, and
        // what its hooks saw comes back in the result.
        const testsupport::ChildResult seen = testsupport::runInChild(hooks, [&] {
            hooks.atYield[yield] = [&] { fixture.screen.click(search::screen::Form1::kExit); };
            fixture.screen.search(QStringLiteral("verse"), false);
            // Reached only if the search returns, that is, if Exit did not end the program on the
            // spot.
            hooks.notes << QStringLiteral("the search went on");
        });
        QVERIFY(seen.ended);
        QCOMPARE(seen.boxes, QList{farewell});
        // A beep would mean that the busy guard had treated Exit like the other commands.
        QCOMPARE(seen.beeps, 0);
        QVERIFY(seen.notes.isEmpty());
    }

    // Changes the text, the case option, the scope and the surat while a search is running; the
    // running search must keep the values it began with.
    void takesItsInputsOnce() {
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture(numbered(250));
        hooks.atYield[1] = [&] {
            fixture.screen.searchText()->clear();
            QTest::keyClicks(fixture.screen.searchText(), QStringLiteral("number 2"));
            fixture.screen.option("optCaseS")->click();
            fixture.screen.option("optOnlySurat")->click();
            fixture.screen.suratList()->setCurrentIndex(0);
        };
        // Capitals make the case option matter: a search that picked up "optCaseS" halfway would
        // stop matching the lower-case "verse" after record 100.
        fixture.screen.search(QStringLiteral("VERSE"), false);
        QCOMPARE(hooks.boxes, QList{closing(found("VERSE", 250))});
        QCOMPARE(fixture.screen.results()->text(), allNumbered(250));

        // The next search takes what the controls show now: verses 2, 20-29 and 200-250.
        hooks.boxes.clear();
        fixture.screen.click(search::screen::Form1::kSearch);
        // 1 + 10 + 51 = 62 records, and the message now names the surat because the scope was
        // changed as well.
        QCOMPARE(hooks.boxes, QList{closing(found("number 2", 62, Module1::SuratNames[1]))});
    }

    // progressAtBox is the bar's value while the error box is up: 0 when the database cannot be
    // opened, 100 when the scan breaks at its first yield, after 100 records.
    void failingSearch_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("progressAtBox");
        QTest::newRow("database gone") << "gone" << 0;
        QTest::newRow("file number 1 held") << "held" << 0;
        QTest::newRow("failure in mid-scan") << "mid-scan" << 100;
    }

    void failingSearch() {
        QFETCH(QString, fault);
        QFETCH(int, progressAtBox);
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture(numbered(250));
        const QString database = fixture.databasePath();
        // A good search first, so that the results box holds text which the failing search has to
        // remove.
        fixture.screen.search(QStringLiteral("verse"), false);
        QCOMPARE(fixture.screen.results()->text(), allNumbered(250));
        hooks.boxes.clear();

        std::unique_ptr<platform::InputFile> other;
        if (fault == u"gone") {
            fixture.placeDatabase(QStringLiteral("missing"));
        } else if (fault == u"held") {
            // An open InputFile occupies file number 1, so the search cannot open its database
            // while this one lives.
            other = std::make_unique<platform::InputFile>(
                testsupport::writeFile(fixture.folder() + u"/other.txt", "XYZ"),
                text::Encoding::Windows1252);
        } else {
            // Yields are counted over the life of the hooks. The first search made two, so this is
            // yield 3, the first of the next search; the final search starts at yield 4 and does
            // not meet it again.
            hooks.atYield[hooks.yields + 1] = [] {
                throw platform::RuntimeError(QStringLiteral("a control failed"));
            };
        }
        // Starting values that no box would leave behind, so a callback that did not run is told
        // apart from an empty box and a bar at 0.
        QString resultsAtBox = QStringLiteral("unset");
        float progressShown = -1;
        // Looks at the screen at the moment the error box appears, since the bar is reset by the
        // time the click returns.
        hooks.onBox = [&](const Box&) {
            resultsAtBox = fixture.screen.results()->text();
            progressShown = fixture.screen.progress()->value();
        };
        fixture.screen.click(search::screen::Form1::kSearch);

        QCOMPARE(hooks.boxes, QList{kUnexpected});
        // The old results are gone before the box comes up, not merely afterwards.
        QCOMPARE(resultsAtBox, QString());
        QCOMPARE(progressShown, float(progressAtBox));
        // The bar goes back to 0 once the box has been answered.
        QCOMPARE(fixture.screen.progress()->value(), 0.0F);
        QCOMPARE(fixture.screen.results()->text(), QString());
        if (other) {
            // The other operation's file is untouched and still holds file number 1.
            QVERIFY(!other->atEnd());
            // Getting the file's first character shows that the failed search read nothing from
            // it.
            QCOMPARE(other->readChar(), QChar(u'X'));
            QVERIFY_THROWS_EXCEPTION(platform::RuntimeError,
                                     platform::InputFile(database, text::Encoding::Windows1252));
            // Lets go of file number 1; otherwise the search below would fail for the same reason
            // as before.
            other.reset();
        }

        // Nothing of the failed search holds the database: the next one runs.
        fixture.useDatabase(database);
        hooks.boxes.clear();
        // The callback is no longer needed, and the next box is judged by the recorded list alone.
        hooks.onBox = nullptr;
        fixture.screen.click(search::screen::Form1::kSearch);
        QCOMPARE(hooks.boxes, QList{closing(found("verse", 250))});
    }

    // Each record reads "001.NNN Lord said to the lord: LORD, a baaad CAF\u00C9 and caf\u00C9"; the
    // marks every record's line must carry, as start+length.
    void marksEveryHitInView_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QList<Hit>>("marks");
        QTest::newRow("any case") << "lord" << false << QList<Hit>{{8, 4}, {25, 4}, {31, 4}};
        QTest::newRow("case-sensitive") << "Lord" << true << QList<Hit>{{8, 4}};
        // In "baaad" the letters "a" stand at 40, 41 and 42. The hits 40+2 and 41+2 overlap and
        // become the single mark 40+3.
        QTest::newRow("overlapping, joined") << "aa" << false << QList<Hit>{{40, 3}};
        // A term without accents also finds the accented letters: "cafe" marks both words ending
        // in U+00C9.
        QTest::newRow("accents skipped") << "cafe" << false << QList<Hit>{{45, 4}, {54, 4}};
        QTest::newRow("capitals outside ASCII")
            << "caf\u00E9" << false << QList<Hit>{{45, 4}, {54, 4}};
    }

    // Marks are checked at the top, middle and end of a long result, because the blocks examined
    // are those in view after each scroll.
    void marksEveryHitInView() {
        QFETCH(QString, term);
        QFETCH(bool, caseSensitive);
        QFETCH(QList<Hit>, marks);
        const QStringList records = testsupport::numberedRecords(
            1, 400, QStringLiteral("Lord said to the lord: LORD, a baaad CAF\u00C9 and caf\u00C9"));
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture(testsupport::database(records));
        fixture.form.showScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.form));
        fixture.screen.search(term, caseSensitive);
        QCOMPARE(hooks.boxes, QList{closing(found(term, 400))});

        widgets::RichTextBox* box = fixture.screen.results();
        // Taken from the highlighter itself, so the test checks that its format is used without
        // repeating the colour.
        const QBrush mark = search::screen::SearchHighlighter::hitFormat().background();
        QScrollBar* bar = box->verticalScrollBar();
        // Without something to scroll, the three positions below would be one and the same.
        QVERIFY(bar->maximum() > 0);
        for (const int position : {0, bar->maximum() / 2, bar->maximum()}) {
            bar->setValue(position);
            const QList<QTextBlock> blocks = visibleBlocks(box);
            QVERIFY(blocks.size() > 10);
            int hitsSeen = 0;
            for (const QTextBlock& block : blocks) {
                QList<Hit> marked;
                // These ranges belong to the block's layout, not to the document's text, so the
                // marks can be read apart from the characters.
                for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                    QCOMPARE(range.format.background(), mark);
                    marked.append({range.start, range.length});
                }
                // The empty blocks between records must carry no marks; a block with text must
                // carry exactly the row's list, in order.
                QCOMPARE(marked, block.text().isEmpty() ? QList<Hit>{} : marks);
                hitsSeen += int(marked.size());
            }
            // Empty blocks add nothing to the count, so this proves that lines with hits really
            // were in view.
            QVERIFY(hitsSeen >= 5);
        }
        // Marking must leave the text itself unchanged.
        QCOMPARE(box->text(), testsupport::listed(records));
    }

    // "fe" stands as a word, capitalised, inside words, beside digits and with a combining mark;
    // the records found and the marks of each, as start+length, none listed for one not found.
    void wholeWords_findsCountsAndMarksOnlyWords_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QMap<int, QList<Hit>>>("found");
        QTest::newRow("anywhere: inside words and beside digits too")
            << "fe" << false << false
            << QMap<int, QList<Hit>>{{0, {{11, 2}, {19, 2}, {26, 2}}},
                                     {1, {{12, 2}, {23, 2}}},
                                     {2, {{8, 2}, {15, 2}}},
                                     {3, {{8, 3}}}};
        // "FEcha" at 19 drops out because a letter follows, "FE1" and "1fe" because digits count
        // as part of a word. "FE." at 26 stays, and 8+3 takes in the combining mark.
        QTest::newRow("whole words, any case: the mark is part of its letter")
            << "fe" << false << true
            << QMap<int, QList<Hit>>{{0, {{11, 2}, {26, 2}}}, {3, {{8, 3}}}};
        QTest::newRow("whole words, case kept")
            << "FE" << true << true << QMap<int, QList<Hit>>{{0, {{26, 2}}}};
        // The letters do occur, in "FEcha" and "fecha", so a search that ignored the whole-word
        // setting would report two records.
        QTest::newRow("whole words, only inside words: nothing found")
            << "fech" << false << true << QMap<int, QList<Hit>>{};
    }
    void wholeWords_findsCountsAndMarksOnlyWords() {
        QFETCH(QString, term);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWords);
        using Found = QMap<int, QList<Hit>>;
        // A macro splits its arguments at commas, so the map type has to go in under a name
        // without one.
        QFETCH(Found, found);
        const QStringList records{u"001.001 La fe y la FEcha; FE."_qs,
                                  u"001.002 Una fecha de caf\u00e9"_qs, u"001.003 FE1 y 1fe"_qs,
                                  u"001.004 fe\u0301 sola"_qs};
        testsupport::FakeHooks hooks;
        // The combining U+0301 has no place in Windows-1252, so the database is written as UTF-8.
        SearchScreenFixture fixture(testsupport::database(records, text::Encoding::Utf8));
        fixture.form.showScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.form));
        fixture.screen.wholeWords()->setChecked(wholeWords);
        fixture.screen.search(term, caseSensitive);

        QStringList matches;
        // QMap gives its keys in ascending order, so the matches come out in file order.
        for (const int record : found.keys()) {
            matches << records[record];
        }
        // The count is the number of map entries, that is, records found and not hits. The
        // qualified name is needed because the local variable hides the function.
        QCOMPARE(hooks.boxes,
                 QList{closing(found.isEmpty() ? notFound(term)
                                               : testsupport::found(term, int(found.size())))});
        QCOMPARE(fixture.screen.results()->text(), found.isEmpty()
                                                       ? u"Sorry ! No results were found ..."_qs
                                                       : testsupport::listed(matches));
        int blocksSeen = 0;
        for (const QTextBlock& block : visibleBlocks(fixture.screen.results())) {
            QList<Hit> marked;
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                marked.append({range.start, range.length});
            }
            // A block that is not exactly one of the records, such as an empty line or the
            // no-result text, gives -1 and must carry no marks.
            const auto record = records.indexOf(block.text());
            QCOMPARE(marked, record < 0 ? QList<Hit>{} : found.value(int(record)));
            blocksSeen += record < 0 ? 0 : 1;
        }
        // Makes sure that each expected record was in view; the loop alone would also pass on an
        // empty screen.
        QCOMPARE(blocksSeen, found.size());
    }

    // An Urdu word in the search field and in the real closing box, found or not, is drawn in the
    // one face the results box draws it in, so that its letters join: a face without U+06C1 and
    // U+06D2 leaves them apart from the letters before them.
    void rightToLeftText_drawnInTheResultsFace_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("inBox");
        QTest::addColumn<QString>("record");
        QTest::newRow("search field") << u"\u0627\u0644\u0644\u06c1"_qs << false << QString();
        // The record lacks the word, so the closing box takes its no-result wording; the next
        // row's record contains it.
        QTest::newRow("closing box, no results")
            << u"\u0627\u0644\u0644\u06c1"_qs << true << u"001.001 \u0628\u0633\u0645"_qs;
        QTest::newRow("closing box, found")
            << u"\u06c1\u06d2"_qs << true << u"001.001 \u06a9\u06c1\u06d2 \u06c1\u06d2"_qs;
    }
    // Finds the text and font of either the field or the message box, then asks which face draws
    // the word.
    void rightToLeftText_drawnInTheResultsFace() {
        QFETCH(QString, word);
        QFETCH(bool, inBox);
        QFETCH(QString, record);
        // A real message box is wanted here, so the hooks that open one replace the usual
        // FakeHooks.
        widgets::QtHooks qtHooks;
        hooks::Hooks* const previous = hooks::install(&qtHooks);
        // Puts the previous hooks back on an early return from a failed check as well. It is
        // declared after qtHooks, so the pointer is replaced before that object goes away.
        const auto restore = qScopeGuard([&] { hooks::install(previous); });
        SearchScreenFixture fixture(testsupport::database({record}, text::Encoding::Utf8));
        fixture.screen.enterText(word);
        QString shown = fixture.screen.searchText()->text();
        QFont font = fixture.screen.searchText()->font();
        if (inBox) {
            // Cleared so that a box that did not appear fails the check below instead of passing
            // on the field's text.
            shown.clear();
            // The click does not return until the modal box is answered, so the answer has to come
            // from a timer inside the box's own event loop.
            QTimer answer;
            connect(&answer, &QTimer::timeout, this, [&] {
                // The cast gives null while no modal window is up or it is of another type; the
                // timer then simply tries again 10 ms later.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    // The object name Qt itself gives to the label that holds a message box's
                    // text.
                    const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_qs);
                    shown = label->text();
                    font = label->font();
                    // Closes the box and so lets the blocked click return.
                    box->accept();
                }
            });
            answer.start(10);
            fixture.screen.click(search::screen::Form1::kSearch);
        }
        // Must come before facesDrawing, which relies on the word being in the text.
        QVERIFY2(shown.contains(word), qPrintable(shown));
        QCOMPARE(facesDrawing(shown, word, font).join(u", "), u"Noto Naskh Arabic"_qs);
    }

    // First proves that marks do appear, then that the notice of an empty result has none,
    // although it contains the text searched for.
    void leavesTheNoResultTextUnmarked() {
        testsupport::FakeHooks hooks;
        SearchScreenFixture fixture("001.001 Sorry ! No results#");
        fixture.form.showScreen();
        fixture.screen.search(QStringLiteral("Sorry"), false);
        int marked = 0;
        for (const QTextBlock& block : visibleBlocks(fixture.screen.results())) {
            marked += int(block.layout()->formats().size());
        }
        // The single record holds "Sorry" once, so one mark is expected in all the visible blocks.
        QCOMPARE(marked, 1);
        // The record ends at "results", so nothing matches, but the notice reads "No results were
        // found": a highlighter still at work would mark it.
        fixture.screen.search(QStringLiteral("results were"), false);
        QCOMPARE(fixture.screen.results()->text(),
                 QStringLiteral("Sorry ! No results were found ..."));
        for (const QTextBlock& block : visibleBlocks(fixture.screen.results())) {
            QVERIFY(block.layout()->formats().isEmpty());
        }
    }
};

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(SearchScreenTest)
#include "tst_searchscreen.moc"
