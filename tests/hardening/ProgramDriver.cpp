/*
 * Drives the real screens through the names of their controls and reports what each request left
 * behind. The constructor writes the database and starts the program at its main menu. A request
 * then passes through run, which brings up the screen it needs, performs the clicks and gathers
 * boxes, text, status or progress, and yields in an Outcome. current_ holds the screen in view and
 * stays right only while goTo makes the moves between screens. describe turns an outcome into
 * lines that a test can compare.
 */
#include "ProgramDriver.h"

#include "app/Form3.h"
#include "platform/ProgressBar.h"
#include "platform/RichTextBox.h"
#include "reader/Form2.h"
#include "search/Form1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

// A missing name or a wrong type ends the process here, so callers use the pointer without a
// check. The default type lets click find a button by name alone, whatever its class.
template <typename Widget = QWidget>
Widget* control(QWidget* screen, const QString& name) {
    auto* widget = screen->findChild<Widget*>(name);
    if (widget == nullptr) {
        qFatal("%s has no control %s", qPrintable(screen->objectName()), qPrintable(name));
    }
    return widget;
}

void click(QWidget* screen, int command) {
    QTest::mouseClick(control(screen, QStringLiteral("CommandButton_%1").arg(command)),
                      Qt::LeftButton);
}

QString icon(platform::Icon icon) {
    return icon == platform::Icon::Critical ? QStringLiteral("critical")
                                            : QStringLiteral("information");
}

// Control characters written out, so that a line of the comparison shows what the box holds.
QString visible(QStringView text) {
    QString shown;
    for (const QChar c : text) {
        // A carriage return, 13, becomes \x0d: two hexadecimal digits, padded with a zero.
        shown += c.unicode() < 0x20
                     ? QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QChar(u'0'))
                     : QString(c);
    }
    return shown;
}

// Reports only the first difference, so a result of any size gives one short line. If one text is
// the beginning of the other, the loop stops at the shorter length: "abc" against "abcd" differs
// from character 3.
QString resultsLine(const QString& seen, const QString& expected) {
    if (seen == expected) {
        return QStringLiteral("results as expected");
    }
    qsizetype at = 0;
    while (at < seen.size() && at < expected.size() && seen[at] == expected[at]) {
        ++at;
    }
    // Up to twenty characters of context precede the difference: at 50 the excerpt covers 30 to
    // 89, at 5 it starts at 0.
    const qsizetype from = qMax<qsizetype>(0, at - 20);
    return QStringLiteral("results differ from character %1 of %2 (expected %3): \"%4\"")
        .arg(at)
        .arg(seen.size())
        .arg(expected.size())
        .arg(visible(QStringView(seen).mid(from, 60)));
}

}  // namespace

ProgramDriver::ProgramDriver(const QByteArray& database) {
    app.writeDatabase(database);
    app.program.start();
    // A box raised while starting counts as a failed start too.
    if (app.program.mainMenu() == nullptr || !app.hooks.boxes.isEmpty()) {
        qFatal("the program did not start");
    }
    current_ = app.program.mainMenu();
}

ProgramDriver::~ProgramDriver() = default;

// Accepts the search or the reader screen only; anything else would be taken for the reader. Moves
// go through the main menu, so the open screen is left by its own button first.
void ProgramDriver::goTo(QWidget* screen) {
    if (current_ == screen) {
        return;
    }
    if (current_ == app.program.searchScreen()) {
        click(current_, 2);
    } else if (current_ == app.program.readerScreen()) {
        click(current_, 3);
    }
    click(app.program.mainMenu(), screen == app.program.searchScreen() ? 0 : 1);
    current_ = screen;
}

template <typename Action>
Outcome ProgramDriver::run(QWidget* screen, Action action) {
    goTo(screen);
    // Cleared after goTo, so that the outcome holds only boxes of the action itself. The yield
    // counter is never reset, hence the difference taken below.
    app.hooks.boxes.clear();
    const int yieldsBefore = app.hooks.yields;
    action();
    // Back in the event loop, the screen lays out and paints what the request left.
    QCoreApplication::processEvents();
    Outcome outcome;
    outcome.boxes = app.hooks.boxes;
    outcome.results = control<platform::RichTextBox>(screen, QStringLiteral("txtResults"))->text();
    outcome.yields = app.hooks.yields - yieldsBefore;
    // The field that belongs to the other screen keeps its default, so an expected outcome must
    // leave it unset as well.
    if (screen == app.program.readerScreen()) {
        outcome.status = control<QLabel>(screen, QStringLiteral("lblSuratDescription"))->text();
    } else {
        outcome.progress =
            control<platform::ProgressBar>(screen, QStringLiteral("ProgressBar"))->value();
    }
    return outcome;
}

Outcome ProgramDriver::searchWholeText(const QString& text) {
    return run(app.program.searchScreen(), [&] {
        control<QLineEdit>(app.program.searchScreen(), QStringLiteral("txtSearchText"))
            ->setText(text);
        control<QRadioButton>(app.program.searchScreen(), QStringLiteral("optCaseI"))->click();
        control<QRadioButton>(app.program.searchScreen(), QStringLiteral("optFullQuran"))->click();
        click(app.program.searchScreen(), 0);
    });
}

Outcome ProgramDriver::searchInSurat(const QString& text, int surat) {
    return run(app.program.searchScreen(), [&] {
        control<QLineEdit>(app.program.searchScreen(), QStringLiteral("txtSearchText"))
            ->setText(text);
        control<QRadioButton>(app.program.searchScreen(), QStringLiteral("optCaseI"))->click();
        control<QRadioButton>(app.program.searchScreen(), QStringLiteral("optOnlySurat"))->click();
        // Surats count from 1 and list rows from 0, so surat 2 is row 1.
        control<QComboBox>(app.program.searchScreen(), QStringLiteral("SuratList"))
            ->setCurrentIndex(surat - 1);
        click(app.program.searchScreen(), 0);
    });
}

Outcome ProgramDriver::showSurat(int surat) {
    return run(app.program.readerScreen(), [&] {
        control<QListWidget>(app.program.readerScreen(), QStringLiteral("SuratList"))
            ->setCurrentRow(surat - 1);
        click(app.program.readerScreen(), 0);
    });
}

Outcome ProgramDriver::showAyat(int surat, const QString& ayatNo) {
    return run(app.program.readerScreen(), [&] {
        control<QLineEdit>(app.program.readerScreen(), QStringLiteral("AyatNo"))->setText(ayatNo);
        control<QComboBox>(app.program.readerScreen(), QStringLiteral("SuratList1"))
            ->setCurrentIndex(surat - 1);
        click(app.program.readerScreen(), 1);
    });
}

// Saves from the screen the last request left in view; goTo then returns at once and the results
// box is untouched.
Outcome ProgramDriver::save(const QString& answer) {
    QWidget* screen = current_;
    return run(screen, [&] {
        // The answer must be in place before the click, which runs the button's handler before it
        // returns.
        app.hooks.saveAnswers = {answer};
        click(screen, screen == app.program.searchScreen() ? 1 : 2);
    });
}

// One line for each box, then always four more. Comparing describe(seen, expected) with
// describe(expected, expected) makes the results line a plain pass or the place of the first
// difference.
QStringList ProgramDriver::describe(const Outcome& seen, const Outcome& expected) {
    QStringList lines;
    for (const testsupport::Box& box : seen.boxes) {
        lines << box.caption + u" | " + icon(box.icon) + u" | " + visible(box.text);
    }
    lines << resultsLine(seen.results, expected.results)
          << QStringLiteral("status \"%1\"").arg(seen.status)
          << QStringLiteral("%1 yields").arg(seen.yields)
          << QStringLiteral("progress bar at %1").arg(seen.progress);
    return lines;
}
