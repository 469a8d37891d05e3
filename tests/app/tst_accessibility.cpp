// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "Controls.h"
#include "Fixture.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "ui/LabelButton.h"
#include "widgets/RichTextBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using testsupport::screens::AppFixture;
using testsupport::screens::ReaderScreenDriver;
using testsupport::screens::SearchScreenDriver;

namespace {

// Drives the running program through Qt's accessibility interfaces, as a screen reader would, and
// checks roles, names, keys, labels and the effect of choosing list entries. Each test starts a
// fresh program on the four records below. The drop-down tests open a list with openedEntry, act
// on an entry and then look at the signals sent or at what the next search or view shows. Three
// records hold x, one of them in the second surat, so a search limited to that surat gives a
// different result from one of the whole text.
const QStringList kRecords{u"001.001 x in the first"_qs, u"001.002 x again"_qs,
                           u"002.001 x in the second"_qs, u"002.002 y"_qs};

// Stops the whole run with qFatal when there is no interface, so callers use the result without a
// null check.
QAccessibleInterface* face(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return found;
}

// Records the signals a drop-down sends, in order, with what they carry.
QStringList* recordSignals(QComboBox* dropDown, QObject* context) {
    // Freed when context is destroyed, so the returned pointer is good only while context lives.
    auto* seen = new QStringList;
    QObject::connect(context, &QObject::destroyed, [seen] { delete seen; });
    // With context as the receiver, the connections last as long as it does. A second recording on
    // the same drop-down therefore leaves the first one still appending.
    QObject::connect(dropDown, &QComboBox::currentIndexChanged, context,
                     [seen](int i) { *seen << u"currentIndexChanged %1"_qs.arg(i); });
    QObject::connect(dropDown, &QComboBox::currentTextChanged, context,
                     [seen](const QString& t) { *seen << u"currentTextChanged "_qs + t; });
    QObject::connect(dropDown, &QComboBox::activated, context,
                     [seen](int i) { *seen << u"activated %1"_qs.arg(i); });
    QObject::connect(dropDown, &QComboBox::textActivated, context,
                     [seen](const QString& t) { *seen << u"textActivated "_qs + t; });
    return seen;
}

// Opens dropDown's list through its own accessible action and takes entry row of the list.
QAccessibleInterface* openedEntry(QComboBox* dropDown, int row) {
    // Goes through the accessible action rather than showPopup(), so the action itself is tested
    // on the way.
    QAccessibleInterface* box = face(dropDown);
    box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    // The list opens in a window of its own, which has to be on screen before its entries are
    // used.
    if (!QTest::qWaitForWindowExposed(dropDown->view()->window())) {
        qFatal("the list did not open");
    }
    QAccessibleInterface* list = box->child(0);
    // Checks the link in both directions: the drop-down's first child is the interface of its
    // view, and that interface names the drop-down as its parent.
    if (list == nullptr || list->object() != dropDown->view() || list->parent() != box) {
        qFatal("the drop-down does not hold its list");
    }
    // Null for a row past the end of the list; the callers here ask for row 1.
    return list->child(row);
}

}  // namespace

// QTest runs the private slots as tests, with init and cleanup around each data row. A slot ending
// in _data fills the table for the test of the same name, and QFETCH reads a column by that
// column's name, so the variable names must match the table.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture;

    QWidget* screen(const QString& name) const { return fixture->screenNamed(name); }

private slots:
    void init() {
        // The order matters: the fixture makes the application folder, the database is written
        // there, and only then does the program start.
        fixture = std::make_unique<AppFixture>();
        fixture->writeDatabase(testsupport::database(kRecords));
        fixture->program.start();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->program.mainMenu()));
    }
    // Runs after a failed test too, so no selection or open list is carried into the next one.
    void cleanup() { fixture.reset(); }

    // The captions are compared exactly, including the leading spaces: one for Form1, two for
    // Form2.
    void screens_areWindowsNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("search") << u"Form1"_qs << u" Search any word or phrase in Holy Quran !"_qs;
        QTest::newRow("reader") << u"Form2"_qs
                                << u"  View any Surat or Ayat of the Holy Quran !"_qs;
        // The caption spaces out the developer's name; spoken, it is read as words.
        QTest::newRow("menu") << u"Form3"_qs << u"Mirvane v2.0, coded by Idris Valemont"_qs;
    }
    void screens_areWindowsNamedByTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QAccessibleInterface* window = face(screen(name));
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), caption);
    }

    // Names tell the commands of a screen apart, while the captions stay; the press action's key
    // binding, read as AT-SPI's "<access key>;<menu path>;<shortcut>", names the first key the
    // KEYS table gives for the command, which a screen reader speaks on focus.
    void commands_namesKeysAndDescriptions_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("description");
        // The parameters also fix the types: each screen's own enum becomes the int, and each
        // tag-like screen name the QString, that the columns were declared with. QTest insists
        // that the streamed type matches the column.
        const auto row = [](const char* tag, const char* screen, int index, const QString& caption,
                            const QString& name, const QString& key, const QString& description) {
            QTest::newRow(tag) << QString::fromLatin1(screen) << index << caption << name << key
                               << description;
        };
        row("menu search", "Form3", app::Form3::kSearch, u"Search in Holy Quran"_qs,
            u"Search in Holy Quran"_qs, u"S"_qs,
            u"Search any word or phrase in the Holy Quran. You can also search in a specific "
            u"surat for a faster search. Options of Case Sensitive and Case Insensitive are also "
            u"provided. You can save the result to a text file also."_qs);
        row("menu view", "Form3", app::Form3::kView, u"View Surat or Ayat !"_qs,
            u"View Surat or Ayat !"_qs, u"V"_qs,
            u"View complete Surats of the Holy Quran in this section. You can also view a "
            u"specific Ayat easily just by selecting the surat and entering the Ayat Number. "
            u"Moreover you can also save the results afterwards..."_qs);
        row("menu about", "Form3", app::Form3::kAbout, u"About This Software"_qs,
            u"About This Software"_qs, u"A"_qs, u"Read about me and this software."_qs);
        row("menu quit", "Form3", app::Form3::kQuit, u"Quit This Program"_qs,
            u"Quit This Program"_qs, u"Q"_qs, u"Click to quit this program."_qs);
        // Form1's command table gives Search no key. Return comes from ui::runOnReturn, which ties
        // it to the input controls, and is still expected as the command's binding.
        row("search search", "Form1", search::screen::Form1::kSearch, u"Search"_qs, u"Search"_qs,
            u"Return"_qs, u"Click here to start searching the word."_qs);
        row("search save", "Form1", search::screen::Form1::kSave, u"Save this result As"_qs,
            u"Save this result As"_qs, u"Ctrl+S"_qs, u"Save this result to a text file."_qs);
        // Form1 declares this key as Escape; the binding carries Qt's short form, Esc.
        row("search main", "Form1", search::screen::Form1::kGotoMainScreen, u"Goto Main Screen"_qs,
            u"Goto Main Screen"_qs, u"Esc"_qs, u"Go back to the main menu."_qs);
        row("search exit", "Form1", search::screen::Form1::kExit, u"Exit"_qs, u"Exit"_qs,
            u"Ctrl+Q"_qs, u"Quit this program"_qs);
        // This command and the next both show only View and both answer to Return, so the
        // accessible name is what separates them.
        row("reader surat", "Form2", reader::screen::Form2::kViewSurat, u"View"_qs,
            u"View Surat"_qs, u"Return"_qs, u"Show the whole surat selected in the list above"_qs);
        row("reader ayat", "Form2", reader::screen::Form2::kViewAyat, u"View"_qs, u"View Ayat"_qs,
            u"Return"_qs, u"Show the ayat of the number and surat chosen above"_qs);
        row("reader save", "Form2", reader::screen::Form2::kSave, u"Save the Surat As"_qs,
            u"Save the Surat As"_qs, u"Ctrl+S"_qs, u"Save this result to a text file."_qs);
        row("reader main", "Form2", reader::screen::Form2::kGotoMainScreen, u"Goto Main Screen"_qs,
            u"Goto Main Screen"_qs, u"Esc"_qs, u"Go back to the main menu"_qs);
        row("reader exit", "Form2", reader::screen::Form2::kExit, u"Exit"_qs, u"Exit"_qs,
            u"Ctrl+Q"_qs, u"Quit this program"_qs);
    }
    void commands_namesKeysAndDescriptions() {
        QFETCH(QString, screenName);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, description);
        ui::LabelButton* button = testsupport::screens::commandButton(*screen(screenName), index);
        QAccessibleInterface* command = face(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(command->role(), QAccessible::Button);
        QCOMPARE(command->text(QAccessible::Name), name);
        QCOMPARE(command->text(QAccessible::Description), description);
        QAccessibleActionInterface* actions = command->actionInterface();
        QVERIFY(actions);
        // Ctrl+S must come out as ";;Ctrl+S", with the access key and the menu path empty. Joining
        // the whole list also makes a second binding fail the comparison.
        QCOMPARE(
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(u';'),
            u";;"_qs + key);
    }

    void labels_labelTheirInputs_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("input");
        QTest::newRow("text to search")
            << u"Form1"_qs << u"Label2"_qs << u"Text to search :"_qs << u"txtSearchText"_qs;
        QTest::newRow("results") << u"Form1"_qs << u"Label7"_qs << u"Results :"_qs
                                 << u"txtResults"_qs;
        // Here the label is an option button, not a QLabel with a buddy; Form1 sets the link with
        // DropDownAccessible::setLabel.
        QTest::newRow("only in") << u"Form1"_qs << u"optOnlySurat"_qs << u"Only In :"_qs
                                 << u"SuratList"_qs;
        QTest::newRow("select a surat")
            << u"Form2"_qs << u"Label2"_qs << u"Select a Surat :"_qs << u"SuratList"_qs;
        QTest::newRow("ayat no") << u"Form2"_qs << u"Label4"_qs << u"Ayat No."_qs << u"AyatNo"_qs;
        QTest::newRow("surat") << u"Form2"_qs << u"Label5"_qs << u"Surat :"_qs << u"SuratList1"_qs;
    }
    void labels_labelTheirInputs() {
        QFETCH(QString, screenName);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, input);
        QAccessibleInterface* labelFace =
            face(testsupport::screens::control(*screen(screenName), label));
        QCOMPARE(labelFace->text(QAccessible::Name), text);
        // Gathers all the labels the input reports, so that a missing, a wrong and an extra label
        // each fail the comparison below.
        QList<QAccessibleInterface*> labels;
        for (const auto& [other, relation] :
             face(testsupport::screens::control(*screen(screenName), input))
                 ->relations(QAccessible::Label)) {
            QCOMPARE(relation, QAccessible::Label);
            labels << other;
        }
        // Comparing pointers works because Qt keeps one interface per object and returns the same
        // one on each query.
        QCOMPARE(labels, QList<QAccessibleInterface*>{labelFace});
    }

    void dropDown_entries_areTheSuratsByName() {
        auto* dropDown =
            testsupport::screens::control<QComboBox>(*screen(u"Form1"_qs), u"SuratList"_qs);
        QAccessibleInterface* list = face(dropDown)->child(0);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        // Form1::load() adds SuratNames[1] to SuratNames[114], so row 0 holds the first name and
        // row 113 the last.
        QCOMPARE(list->childCount(), 114);
        // Both ends of the list and one row next to an end, where an index off by one would show.
        for (const int row : {0, 1, 113}) {
            QAccessibleInterface* entry = list->child(row);
            QCOMPARE(entry->role(), QAccessible::ListItem);
            QCOMPARE(entry->text(QAccessible::Name), dropDown->itemText(row));
            QCOMPARE(list->indexOfChild(entry), row);
            QCOMPARE(entry->parent(), list);
            // The same entry each time it is asked for.
            QCOMPARE(list->child(row), entry);
        }
        // One past the last row gives null, not an entry without a text.
        QVERIFY(list->child(114) == nullptr);
    }

    // The entry's action is a user's choice: the same signals in the same order as choosing with
    // the keyboard, and the list closes.
    void dropDown_entryAction_choosesAsTheUserDoes_data() {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        // Each row pairs one screen's drop-down with one action name, so both actions and both
        // drop-downs are covered in two runs.
        QTest::newRow("search toggle")
            << u"Form1"_qs << u"SuratList"_qs << QAccessibleActionInterface::toggleAction();
        QTest::newRow("reader press")
            << u"Form2"_qs << u"SuratList1"_qs << QAccessibleActionInterface::pressAction();
    }
    void dropDown_entryAction_choosesAsTheUserDoes() {
        QFETCH(QString, screenName);
        QFETCH(QString, name);
        QFETCH(QString, action);
        QWidget* target = screen(screenName);
        target->show();
        // Focus and key handling depend on the active window, so the screen is shown and activated
        // before the drop-down is given the focus.
        QVERIFY(QTest::qWaitForWindowActive(target));
        auto* dropDown = testsupport::screens::control<QComboBox>(*target, name);
        dropDown->setFocus();

        // The keyboard run comes first and provides the expected signals, so the test holds no
        // fixed list of them.
        QStringList* byKeys = recordSignals(dropDown, target);
        dropDown->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(dropDown->view()->window()));
        // Only moves the highlight in the open list; the choice is made by the Return key that
        // follows.
        dropDown->view()->setCurrentIndex(dropDown->model()->index(1, 0));
        QTest::keyClick(dropDown->view(), Qt::Key_Return);
        // Polls, because the list may close some time after the key event.
        QTRY_VERIFY(!dropDown->view()->window()->isVisible());
        QCOMPARE(dropDown->currentIndex(), 1);
        // A copy, since the first recorder stays connected and would add the signals of the reset
        // below and of the second run.
        const QStringList chosenByKeys = *byKeys;
        // Puts back the state of no choice. Choosing row 1 while it was still current would send
        // no change signals, and the two runs would differ.
        dropDown->setCurrentIndex(-1);

        // Connected after the reset, so the signals of the reset are not in this recording.
        QStringList* byAction = recordSignals(dropDown, target);
        QAccessibleInterface* entry = openedEntry(dropDown, 1);
        QVERIFY(!entry->state().selected);
        QVERIFY(entry->actionInterface()->actionNames().contains(action));
        entry->actionInterface()->doAction(action);
        // Checked at once, without polling: the list has to be closed by the time doAction()
        // returns.
        QVERIFY(!dropDown->view()->window()->isVisible());
        QCOMPARE(dropDown->currentIndex(), 1);
        QVERIFY(entry->state().selected);
        QCOMPARE(face(dropDown)->text(QAccessible::Value), dropDown->itemText(1));
        // Two empty recordings would compare equal, so the keyboard run must have recorded
        // something.
        QVERIFY(!chosenByKeys.isEmpty());
        QCOMPARE(*byAction, chosenByKeys);
        // The entry is its text, selected whole, so that a screen reader speaks it as it comes.
        QAccessibleTextInterface* text = face(dropDown)->textInterface();
        // Starts outside the text, so the range compared below has to come from selection().
        int start = -1;
        int end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), dropDown->itemText(1));
        dropDown->setCurrentIndex(-1);
        // With no entry chosen there is no text, and so no selection may be reported.
        QCOMPARE(text->selectionCount(), 0);
    }

    void dropDown_setByItsEntry_isWhatTheNextSearchUses() {
        const SearchScreenDriver search(*fixture->program.searchScreen());
        search.enterText(u"x"_qs);
        // Without this option the search covers the whole text, and the choice in the list has no
        // effect.
        search.option("optOnlySurat")->click();
        openedEntry(search.suratList(), 1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        search.click(search::screen::Form1::kSearch);
        // Row 1 is the second surat. The whole text would give three records with x; within this
        // surat only 002.001 has one, as 002.002 holds y.
        QCOMPARE(search.results()->text(), testsupport::listed({kRecords[2]}));
    }

    void dropDown_setByItsEntry_isWhatTheNextAyatViewUses() {
        const ReaderScreenDriver reader(*fixture->program.readerScreen());
        reader.setAyatNo(u"1"_qs);
        openedEntry(reader.suratList1(), 1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        reader.click(reader::screen::Form2::kViewAyat);
        // Ayat 1 of row 1 is 002.001, the third record, expected here as the bare record without
        // the line breaks of a listing.
        QCOMPARE(reader.results()->text(), kRecords[2]);
    }

    // Qt reports no label for a list; in the program's own view of it, its entries still choose.
    void suratList_entryAction_selectsTheSuratTheNextViewShows() {
        const ReaderScreenDriver reader(*fixture->program.readerScreen());
        QAccessibleInterface* list = face(reader.suratList());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 114);
        QAccessibleInterface* entry = list->child(1);
        QCOMPARE(entry->text(QAccessible::Name), reader.suratList()->item(1)->text());
        // Not selected beforehand, so the state checked after the action is the action's doing.
        QVERIFY(!entry->state().selected);
        entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(entry->state().selected);
        // Compares the whole selection, so a second selected item would fail as well.
        QCOMPARE(reader.suratList()->selectedItems(),
                 QList<QListWidgetItem*>{reader.suratList()->item(1)});
        reader.click(reader::screen::Form2::kViewSurat);
        // mid(2) leaves both records of the second surat, the one with y included, since a view
        // does not filter by a word. The expected text ends with one more CR LF than the listing.
        QCOMPARE(reader.results()->text(), testsupport::listed(kRecords.mid(2)) + u"\r\n");
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
