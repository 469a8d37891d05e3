// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "BoxText.h"
#include "Controls.h"
#include "Fixture.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "ui/LabelButton.h"
#include "widgets/ProgressBar.h"
#include "widgets/QtHooks.h"
#include "widgets/Shape.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using hooks::Icon;
using testsupport::Box;
using testsupport::screens::AppFixture;

namespace {

// The message box the tests expect when an exit command runs. It is compared whole with what the
// child process recorded, so the line break, the icon and the full stop in the caption all count.
const Box kFarewell{QStringLiteral("Thanks for using \"Mirvane\" by Idris Valemont.\r\n"
                                   "Don't forget mailing me ur feedbacks."),
                    Icon::Information, QStringLiteral("Mirvane.")};

// Shows the screen of that name the way the user reaches it, and waits until it has the keyboard.
QWidget* reach(AppFixture& fixture, const QString& name) {
    // The main menu must already be up, since both other screens are reached by clicking a command
    // on it. Form3 matches neither branch: no click is made, and the call just waits for the menu
    // itself.
    if (name == u"Form1") {
        testsupport::screens::clickCommand(*fixture.program.mainMenu(), app::Form3::kSearch);
    } else if (name == u"Form2") {
        testsupport::screens::clickCommand(*fixture.program.mainMenu(), app::Form3::kView);
    }
    QWidget* screen = fixture.screenNamed(name);
    if (!QTest::qWaitForWindowActive(screen)) {
        // qFatal ends the process. Within runInChild that shows up as a failed child instead of a
        // key that seemed to do nothing.
        qFatal("%s never became active", qPrintable(name));
    }
    return screen;
}

// Gives control the focus; the screen itself when name is empty.
QWidget* focusOn(QWidget* screen, const QString& name) {
    if (name.isEmpty()) {
        // No focus is set here, so a key sent to the returned widget goes straight to the window,
        // as when no control is singled out.
        return screen;
    }
    QWidget* place = testsupport::screens::control(*screen, name);
    place->setFocus(Qt::OtherFocusReason);
    // QTest::keyClick delivers to the widget it is given, focused or not. Without this check a
    // control that refuses the focus would still get the key, and a row could pass for a place the
    // user cannot type in.
    if (QApplication::focusWidget() != place) {
        qFatal("%s does not take the focus", qPrintable(name));
    }
    return place;
}

// Each label button's caption and fill colour, to see that a key leaves them alone.
QStringList colours(const QWidget& screen) {
    QStringList seen;
    // findChildren goes through the same widget tree in the same order each time, so two lists
    // taken from one screen can be compared entry by entry.
    for (const ui::LabelButton* button : screen.findChildren<ui::LabelButton*>()) {
        // One entry reads like "#000000/#ffffff": the caption colour, then the fill.
        seen << button->captionColor().name() + u'/' + button->shape()->fillColor().name();
    }
    return seen;
}

// Notes "command <index>" for every command a screen runs, after its handler has run.
void noteCommands(QWidget* screen, testsupport::FakeHooks& hooks) {
    for (ui::LabelButton* button : screen->findChildren<ui::LabelButton*>()) {
        // Qt calls slots in the order they were connected, so this must be connected after the
        // screen's own handler for the note to come last. A handler that ends the program does not
        // return, and its command then leaves no note. The lambda holds hooks by reference, with
        // no context object to cut the connection, so hooks must outlive the button's last click.
        QObject::connect(button, &ui::LabelButton::clicked, [&hooks](int index) {
            hooks.notes << u"command "_qs + QString::number(index);
        });
    }
}

// Qt's own message box over the test's hooks, to see which keys it keeps.
class QtBoxHooks final : public hooks::Hooks {
public:
    // The fake is borrowed and must outlive this object, which forwards to it all but the message
    // boxes.
    explicit QtBoxHooks(testsupport::FakeHooks& fake) : fake_(fake) {}
    void messageBox(const QString& text, hooks::Icon icon, const QString& caption) override {
        // The box goes to Qt and not to the fake, so it is not among the recorded boxes. A test
        // has to look at the live widget and close it itself.
        qtHooks_.messageBox(text, icon, caption);
    }
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialName) override {
        return fake_.saveFileName(title, filter, initialName);
    }
    void beep() override { fake_.beep(); }
    void yield() override { fake_.yield(); }
    // Ending goes through the fake, so that the child's end is still recorded for the parent.
    // Being noreturn, this relies on the fake's version not returning either.
    [[noreturn]] void endProgram(int status, const QString& errorLine) override {
        fake_.endProgram(status, errorLine);
    }
    QString applicationFolder() override { return fake_.applicationFolder(); }
    const platform::PrivateFolder& privateFolder() override { return fake_.privateFolder(); }

private:
    testsupport::FakeHooks& fake_;
    widgets::QtHooks qtHooks_;
};

}  // namespace

// Sends single keys to each screen and checks which command, if any, runs: from each focus place,
// while a search is busy, under a message box and in an open drop-down. Where a key may end the
// program or a real dialog runs, the work is done in a child process by runInChild. What happens
// there comes back as notes, boxes and beeps, which the parent then compares. The drop-down test
// sends no exit key, so it runs in the test process and checks the widgets directly.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Worked in a copy of the process of its own, since the Exit and Quit keys end the program.
    void key_inFocusPlace_runsItsCommand_data() {
        // The columns must stay in the order in which the row lambda streams its values. The key
        // travels as an int and is cast back to Qt::Key by the test.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("place");  // empty: the screen itself
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("command");  // -1: none
        const auto row = [](const char* name, const char* screen, const char* place, int key,
                            Qt::KeyboardModifiers modifiers, int command) {
            QTest::newRow(name) << QString::fromLatin1(screen) << QString::fromLatin1(place) << key
                                << modifiers << command;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        using app::Form3;
        // On the menu a bare letter, or the letter with Shift or Alt, runs the command. With Ctrl,
        // Q still quits while S does nothing, as the "menu Ctrl+S" row shows.
        row("menu S", "Form3", "", Qt::Key_S, none, Form3::kSearch);
        row("menu Shift+S", "Form3", "", Qt::Key_S, Qt::ShiftModifier, Form3::kSearch);
        row("menu Alt+S", "Form3", "", Qt::Key_S, Qt::AltModifier, Form3::kSearch);
        row("menu V", "Form3", "", Qt::Key_V, none, Form3::kView);
        row("menu Shift+V", "Form3", "", Qt::Key_V, Qt::ShiftModifier, Form3::kView);
        row("menu Alt+V", "Form3", "", Qt::Key_V, Qt::AltModifier, Form3::kView);
        row("menu A", "Form3", "", Qt::Key_A, none, Form3::kAbout);
        row("menu Shift+A", "Form3", "", Qt::Key_A, Qt::ShiftModifier, Form3::kAbout);
        row("menu Alt+A", "Form3", "", Qt::Key_A, Qt::AltModifier, Form3::kAbout);
        row("menu F1", "Form3", "", Qt::Key_F1, none, Form3::kAbout);
        row("menu Q", "Form3", "", Qt::Key_Q, none, Form3::kQuit);
        row("menu Shift+Q", "Form3", "", Qt::Key_Q, Qt::ShiftModifier, Form3::kQuit);
        row("menu Alt+Q", "Form3", "", Qt::Key_Q, Qt::AltModifier, Form3::kQuit);
        row("menu Ctrl+Q", "Form3", "", Qt::Key_Q, Qt::ControlModifier, Form3::kQuit);
        // With no command focused, Return has nothing to run. The "menu Return on View" row sends
        // the same key to a focused command and expects it to run.
        row("menu Return", "Form3", "", Qt::Key_Return, none, -1);
        row("menu Escape", "Form3", "", Qt::Key_Escape, none, -1);
        row("menu Ctrl+S", "Form3", "", Qt::Key_S, Qt::ControlModifier, -1);
        row("menu X", "Form3", "", Qt::Key_X, none, -1);
        // A focused command runs by Return, Enter or Space; the window's keys still work there.
        row("menu Return on View", "Form3", "CommandButton_1", Qt::Key_Return, none, Form3::kView);
        row("menu Space on About", "Form3", "CommandButton_2", Qt::Key_Space, none, Form3::kAbout);
        row("menu S on About", "Form3", "CommandButton_2", Qt::Key_S, none, Form3::kSearch);
        // Focus on a command does not turn other letters into its key: X on the Quit button must
        // not quit.
        row("menu X on Quit", "Form3", "CommandButton_3", Qt::Key_X, none, -1);

        using search::screen::Form1;
        row("search Return in text", "Form1", "txtSearchText", Qt::Key_Return, none,
            Form1::kSearch);
        // The keypad's Enter has a key code of its own and carries KeypadModifier, so it needs
        // rows apart from Return.
        row("search Enter in text", "Form1", "txtSearchText", Qt::Key_Enter, Qt::KeypadModifier,
            Form1::kSearch);
        row("search Return in optCaseS", "Form1", "optCaseS", Qt::Key_Return, none, Form1::kSearch);
        row("search Return in optCaseI", "Form1", "optCaseI", Qt::Key_Return, none, Form1::kSearch);
        row("search Return in optOnlySurat", "Form1", "optOnlySurat", Qt::Key_Return, none,
            Form1::kSearch);
        row("search Return in SuratList", "Form1", "SuratList", Qt::Key_Return, none,
            Form1::kSearch);
        row("search Enter in optFullQuran", "Form1", "optFullQuran", Qt::Key_Enter,
            Qt::KeypadModifier, Form1::kSearch);
        row("search Return in chkWholeWords", "Form1", "chkWholeWords", Qt::Key_Return, none,
            Form1::kSearch);
        // The results box is the exception among the search fields: Return and Enter there start
        // no search, while Ctrl+S and Escape still work in it.
        row("search Return in results", "Form1", "txtResults", Qt::Key_Return, none, -1);
        row("search Enter in results", "Form1", "txtResults", Qt::Key_Enter, Qt::KeypadModifier,
            -1);
        row("search Ctrl+S in text", "Form1", "txtSearchText", Qt::Key_S, Qt::ControlModifier,
            Form1::kSave);
        row("search Ctrl+S in results", "Form1", "txtResults", Qt::Key_S, Qt::ControlModifier,
            Form1::kSave);
        row("search Escape in text", "Form1", "txtSearchText", Qt::Key_Escape, none,
            Form1::kGotoMainScreen);
        row("search Escape in results", "Form1", "txtResults", Qt::Key_Escape, none,
            Form1::kGotoMainScreen);
        row("search Ctrl+Q in SuratList", "Form1", "SuratList", Qt::Key_Q, Qt::ControlModifier,
            Form1::kExit);
        // The menu's bare letters and F1 are not commands on this screen; a plain S in the text
        // box has to remain typing.
        row("search S in text", "Form1", "txtSearchText", Qt::Key_S, none, -1);
        row("search F1 in optCaseI", "Form1", "optCaseI", Qt::Key_F1, none, -1);
        // A focused command takes Return for itself: here Save runs, not the Search that Return
        // starts from the fields.
        row("search Return on Save", "Form1", "CommandButton_1", Qt::Key_Return, none,
            Form1::kSave);
        row("search Space on Goto", "Form1", "CommandButton_2", Qt::Key_Space, none,
            Form1::kGotoMainScreen);
        row("search Ctrl+Q on Search", "Form1", "CommandButton_0", Qt::Key_Q, Qt::ControlModifier,
            Form1::kExit);

        using reader::screen::Form2;
        // On the reader Return depends on the field: SuratList views the surat, while AyatNo and
        // SuratList1 view the ayat.
        row("reader Return in SuratList", "Form2", "SuratList", Qt::Key_Return, none,
            Form2::kViewSurat);
        row("reader Enter in SuratList", "Form2", "SuratList", Qt::Key_Enter, Qt::KeypadModifier,
            Form2::kViewSurat);
        row("reader Return in AyatNo", "Form2", "AyatNo", Qt::Key_Return, none, Form2::kViewAyat);
        row("reader Enter in AyatNo", "Form2", "AyatNo", Qt::Key_Enter, Qt::KeypadModifier,
            Form2::kViewAyat);
        row("reader Return in SuratList1", "Form2", "SuratList1", Qt::Key_Return, none,
            Form2::kViewAyat);
        row("reader Return in results", "Form2", "txtResults", Qt::Key_Return, none, -1);
        row("reader Ctrl+S in AyatNo", "Form2", "AyatNo", Qt::Key_S, Qt::ControlModifier,
            Form2::kSave);
        row("reader Ctrl+S in results", "Form2", "txtResults", Qt::Key_S, Qt::ControlModifier,
            Form2::kSave);
        row("reader Escape in SuratList", "Form2", "SuratList", Qt::Key_Escape, none,
            Form2::kGotoMainScreen);
        row("reader Escape in SuratList1", "Form2", "SuratList1", Qt::Key_Escape, none,
            Form2::kGotoMainScreen);
        row("reader Ctrl+Q in results", "Form2", "txtResults", Qt::Key_Q, Qt::ControlModifier,
            Form2::kExit);
        row("reader Ctrl+Q in AyatNo", "Form2", "AyatNo", Qt::Key_Q, Qt::ControlModifier,
            Form2::kExit);
        row("reader Enter on View Ayat", "Form2", "CommandButton_1", Qt::Key_Enter,
            Qt::KeypadModifier, Form2::kViewAyat);
        row("reader Return on Exit", "Form2", "CommandButton_4", Qt::Key_Return, none,
            Form2::kExit);
        // Focus on a command takes over Return, Enter and Space but not the window's keys: Escape
        // on Save goes back to the main screen and saves nothing.
        row("reader Escape on Save", "Form2", "CommandButton_2", Qt::Key_Escape, none,
            Form2::kGotoMainScreen);
    }
    void key_inFocusPlace_runsItsCommand() {
        QFETCH(QString, screen);
        QFETCH(QString, place);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, command);
        // Each screen numbers its commands by itself, so the index that ends the program depends
        // on the screen. The casts give the three unrelated enums one type for the conditional.
        const int exitIndex = screen == u"Form1"   ? int(search::screen::Form1::kExit)
                              : screen == u"Form2" ? int(reader::screen::Form2::kExit)
                                                   : int(app::Form3::kQuit);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        // The lambda runs in the child, where a changed variable would not reach the parent. What
        // it sees must therefore go through fixture.hooks, and the checks stand after the call.
        const testsupport::ChildResult seen = testsupport::runInChild(fixture.hooks, [&] {
            fixture.program.start();
            QWidget* target = reach(fixture, screen);
            QWidget* focus = focusOn(target, place);
            // Connected after reach, and on the target's buttons alone, so the menu click that
            // opened the screen leaves no note.
            noteCommands(target, fixture.hooks);
            // Taken once the focus is set, so a difference afterwards comes from the key and not
            // from focusing the control.
            const QStringList before = colours(*target);
            QTest::keyClick(focus, Qt::Key(key), modifiers);
            if (colours(*target) != before) {
                fixture.hooks.notes << u"colours changed"_qs;
            }
        });
        // Checked both ways: an exit key must end the program, and no other key may.
        QCOMPARE(seen.ended, command == exitIndex);
        if (!seen.ended) {
            QCOMPARE(seen.exitCode, 0);  // the key was sent: the child did not fail on its way
        }
        if (command == exitIndex) {
            QCOMPARE(seen.boxes, QList<Box>{kFarewell});
            // The exit handler does not return, so neither its command note nor the colour check
            // after the key is reached. The farewell box is the evidence that it ran.
            QCOMPARE(seen.notes, QStringList());
        } else if (command < 0) {
            // An empty list says two things: no button was clicked, and no "colours changed" note
            // was made.
            QCOMPARE(seen.notes, QStringList());
            QCOMPARE(seen.boxes, QList<Box>());
        } else {
            // Exactly one note: the command ran once and the colours stayed. For "menu F1" the
            // list is "command 2". Boxes are not compared here, since a command may show one of
            // its own.
            QCOMPARE(seen.notes, QStringList{u"command "_qs + QString::number(command)});
        }
    }

    // The keys go through the click handler, so its busy guard refuses them as it refuses clicks.
    void keys_duringWholeTextSearch_onlyExitIsObeyed() {
        AppFixture fixture;
        // There must be enough records for the search to yield at least twice, because the exit
        // key is sent from the second yield.
        fixture.writeDatabase(
            testsupport::database(testsupport::numberedRecords(1, 300, u"the"_qs)));
        const testsupport::ChildResult seen = testsupport::runInChild(fixture.hooks, [&] {
            fixture.program.start();
            QWidget* screen = reach(fixture, u"Form1"_qs);
            const testsupport::screens::SearchScreenDriver search(*fixture.program.searchScreen());
            search.enterText(u"the"_qs);
            noteCommands(screen, fixture.hooks);
            // Sent to an idle screen, these keys run commands: the first three Search, then Save,
            // then the return to the main screen.
            const struct {
                const char* place;
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            } refused[] = {
                {"txtSearchText", Qt::Key_Return, Qt::NoModifier},
                {"optCaseS", Qt::Key_Enter, Qt::KeypadModifier},
                {"SuratList", Qt::Key_Return, Qt::NoModifier},
                {"txtResults", Qt::Key_S, Qt::ControlModifier},
                {"txtSearchText", Qt::Key_Escape, Qt::NoModifier},
            };
            // Runs inside the search's own call, at its first yield, so the keys arrive while the
            // Search click is still being handled.
            fixture.hooks.atYield[1] = [&] {
                fixture.hooks.notes << u"busy at %1"_qs.arg(search.progress()->value());
                for (const auto& [place, key, modifiers] : refused) {
                    QTest::keyClick(focusOn(screen, QString::fromLatin1(place)), key, modifiers);
                }
                // Each refused key costs one beep, so five keys make five.
                fixture.hooks.notes << u"beeps %1"_qs.arg(fixture.hooks.beeps);
                // Still Form1: the refused Escape did not lead back to the menu.
                fixture.hooks.notes << AppFixture::visibleScreens();
            };
            // Exit is obeyed in mid-search and ends the child from within this callback, so the
            // search does not get to finish.
            fixture.hooks.atYield[2] = [&] {
                QTest::keyClick(focusOn(screen, u"txtResults"_qs), Qt::Key_Q, Qt::ControlModifier);
            };
            QTest::keyClick(focusOn(screen, u"txtSearchText"_qs), Qt::Key_Return);
        });
        QVERIFY(seen.ended);
        QCOMPARE(seen.boxes, QList<Box>{kFarewell});
        // The same count as noted at the first yield: the exit key added no beep.
        QCOMPARE(seen.beeps, 5);
        // The command notes show that the buttons' clicked signal was emitted, not that the work
        // was done; the beeps show the refusal. Two commands are absent, the Search that began it
        // all and the Exit, because the program ended before their handlers returned.
        QCOMPARE(seen.notes,
                 (QStringList{u"busy at 100"_qs, u"command 0"_qs, u"command 0"_qs, u"command 0"_qs,
                              u"command 1"_qs, u"command 2"_qs, u"beeps 5"_qs, u"Form1"_qs}));
    }

    // The About box is a window of its own: the main menu's keys do not reach through it.
    void messageBox_keepsQtsKeys() {
        QTemporaryDir home;
        testsupport::FakeHooks fake;
        QTemporaryDir folder;
        fake.appFolder = folder.path();
        testsupport::writeFile(folder.filePath(u"quran.txt"_qs), "001.001 x#");
        QtBoxHooks hooks(fake);
        // The program is built inside the child, so the changed HOME and the real dialog stay out
        // of the test process.
        const testsupport::ChildResult seen = testsupport::runInChild(fake, [&] {
            // A real Qt dialog runs: it meets a home of the test's own.
            qputenv("HOME", home.path().toLocal8Bit());
            app::Program program(hooks, data::Database::besideProgram(folder.path()));
            program.start();
            QVERIFY(QTest::qWaitForWindowActive(program.mainMenu()));
            noteCommands(program.mainMenu(), fake);
            // Queued before the F1 below, because that key click does not return while the box is
            // up. The timer fires in the dialog's event loop and works the box from there.
            QTimer::singleShot(0, [&fake] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr || !QTest::qWaitForWindowActive(box)) {
                    fake.notes << u"no box"_qs;
                    QApplication::activeModalWidget()->close();
                    return;
                }
                fake.notes << box->windowTitle();
                // The keys sent here are menu commands. Had one reached through, it would have
                // ended the child or added a further "command" note.
                QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
                for (const Qt::Key key : {Qt::Key_Q, Qt::Key_S, Qt::Key_V, Qt::Key_F1}) {
                    QTest::keyClick(box, key);
                }
                fake.notes << (box->isVisible() ? u"still up"_qs : u"gone"_qs);
                // Closes the box, which lets the About handler return and the pending F1 click
                // finish.
                QTest::keyClick(box, Qt::Key_Escape);
            });
            QTest::keyClick(program.mainMenu(), Qt::Key_F1);
            fake.notes << AppFixture::visibleScreens();
        });
        QVERIFY(!seen.ended);
        // "command 2" is About itself, noted after "still up" because its handler returned only
        // once the box had closed.
        QCOMPARE(seen.notes, (QStringList{u"About This Software !"_qs, u"still up"_qs,
                                          u"command 2"_qs, u"Form3"_qs}));
    }

    // Return chooses the entry under the keyboard and closes the list; Escape only closes it.
    void openDropDown_keepsReturnAndEscape_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        // The combo's expected index afterwards: 2 is the entry the test highlights, and -1 means
        // that nothing was chosen.
        QTest::addColumn<int>("chosen");
        QTest::newRow("search Return")
            << u"Form1"_qs << u"SuratList"_qs << int(Qt::Key_Return) << 2;
        QTest::newRow("search Enter") << u"Form1"_qs << u"SuratList"_qs << int(Qt::Key_Enter) << 2;
        QTest::newRow("search Escape")
            << u"Form1"_qs << u"SuratList"_qs << int(Qt::Key_Escape) << -1;
        QTest::newRow("reader Return")
            << u"Form2"_qs << u"SuratList1"_qs << int(Qt::Key_Return) << 2;
        QTest::newRow("reader Escape")
            << u"Form2"_qs << u"SuratList1"_qs << int(Qt::Key_Escape) << -1;
    }
    void openDropDown_keepsReturnAndEscape() {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, chosen);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        fixture.program.start();
        QWidget* target = reach(fixture, screen);
        // The cast is unchecked, so the data rows may name nothing but combo boxes.
        auto* combo = static_cast<QComboBox*>(focusOn(target, name));
        QList<int> ran;
        for (ui::LabelButton* button : target->findChildren<ui::LabelButton*>()) {
            connect(button, &ui::LabelButton::clicked, this, [&ran](int index) { ran << index; });
        }
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        // Moves the highlight in the list without changing the combo's own current index. That is
        // why Return ends at 2 and Escape leaves -1.
        list->setCurrentIndex(combo->model()->index(2, combo->modelColumn()));
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(list, Qt::Key(key), modifiers);
        // Polls, as the list need not be hidden by the time the key click returns.
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(combo->currentIndex(), chosen);
        // With the list closed, Return in the search screen's SuratList starts a search; here the
        // open list must keep the key to itself.
        QCOMPARE(ran, QList<int>());
        QVERIFY(fixture.hooks.boxes.isEmpty());
        QCOMPARE(AppFixture::visibleScreens(), QStringList{screen});

        // Closed again, the drop-down's keys are the screen's once more.
        QCOMPARE(QApplication::focusWidget(), combo);
        QTest::keyClick(combo, Qt::Key_Escape);
        // The list was empty until now, so this one entry comes from the second Escape, which the
        // closed combo passes on to the screen.
        QCOMPARE(ran, QList<int>{screen == u"Form1" ? int(search::screen::Form1::kGotoMainScreen)
                                                    : int(reader::screen::Form2::kGotoMainScreen)});
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
