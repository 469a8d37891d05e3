// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramDriver.h"

#include "BoxText.h"
#include "Controls.h"
#include "app/Form3.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "widgets/ProgressBar.h"
#include "widgets/RichTextBox.h"

#include <QCoreApplication>
#include <QLabel>

namespace testsupport::screens {

namespace {

// Control characters written out, so that the line shows what the results hold.
QString visible(QStringView text) {
    QString shown;
    for (const QChar c : text) {
        // A line break comes out as "\x0d\x0a".
        shown += c.unicode() < 0x20
                     ? QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QChar(u'0'))
                     : QString(c);
    }
    return shown;
}

// Equal texts give a fixed line. Otherwise the line tells where they part and quotes only a
// stretch of seen, so that long results stay readable.
QString resultsLine(const QString& seen, const QString& expected) {
    if (seen == expected) {
        return QStringLiteral("results as expected");
    }
    qsizetype at = 0;
    // Stops at the first difference or at the end of the shorter text, so at is the length of the
    // common start. For "abc" against "abcd" it is 3, reported as character 3 of 3 (expected 4).
    while (at < seen.size() && at < expected.size() && seen[at] == expected[at]) {
        ++at;
    }
    // Keeps up to 20 matching characters before the difference: at 50 the quote covers characters
    // 30 to 89, at 5 it starts at 0.
    const qsizetype from = qMax<qsizetype>(0, at - 20);
    // The quoted text is filled in last, so a "%1" inside the results is not taken for a place
    // marker.
    return QStringLiteral("results differ from character %1 of %2 (expected %3): \"%4\"")
        .arg(at)
        .arg(seen.size())
        .arg(expected.size())
        .arg(visible(QStringView(seen).mid(from, 60)));
}

}  // namespace

ProgramDriver::ProgramDriver(const QByteArray& database) {
    // The database must be in its folder before the program starts.
    app.writeDatabase(database);
    app.program.start();
    // A box shown during the start also counts as a failure, so every driver begins with an empty
    // record of boxes.
    if (app.program.mainMenu() == nullptr || !app.hooks.boxes.isEmpty()) {
        qFatal("the program did not start");
    }
    current_ = app.program.mainMenu();
}

ProgramDriver::~ProgramDriver() = default;

SearchScreenDriver ProgramDriver::searchScreen() const {
    return SearchScreenDriver(*app.program.searchScreen());
}

ReaderScreenDriver ProgramDriver::readerScreen() const {
    return ReaderScreenDriver(*app.program.readerScreen());
}

// Screens are reached only through the main menu: from the reader to the search screen, this
// clicks the reader's own way back and then the menu's search command. From the menu itself
// neither branch applies. A target other than the search screen is taken to be the reader.
void ProgramDriver::goTo(QWidget* screen) {
    if (current_ == screen) {
        return;
    }
    if (current_ == app.program.searchScreen()) {
        searchScreen().click(search::screen::Form1::kGotoMainScreen);
    } else if (current_ == app.program.readerScreen()) {
        readerScreen().click(reader::screen::Form2::kGotoMainScreen);
    }
    clickCommand(*app.program.mainMenu(),
                 screen == app.program.searchScreen() ? app::Form3::kSearch : app::Form3::kView);
    current_ = screen;
}

template <typename Action>
Outcome ProgramDriver::run(QWidget* screen, Action action) {
    goTo(screen);
    // Cleared after the change of screen, so the outcome holds only the boxes of the request
    // itself.
    app.hooks.boxes.clear();
    // The hooks count yields over their whole life, so the request's share is a difference: 12
    // before and 15 after make 3.
    const int yieldsBefore = app.hooks.yields;
    action();
    // Back in the event loop, the screen lays out and paints what the request left.
    QCoreApplication::processEvents();
    Outcome outcome;
    outcome.boxes = app.hooks.boxes;
    outcome.yields = app.hooks.yields - yieldsBefore;
    // Each screen fills only what it has: progress stays 0 for the reader, and status stays empty
    // for the search screen.
    if (screen == app.program.readerScreen()) {
        outcome.results = readerScreen().results()->text();
        outcome.status = readerScreen().status()->text();
    } else {
        outcome.results = searchScreen().results()->text();
        outcome.progress = searchScreen().progress()->value();
    }
    return outcome;
}

Outcome ProgramDriver::searchWholeText(const QString& text, bool caseSensitive) {
    return run(app.program.searchScreen(), [&] { searchScreen().search(text, caseSensitive); });
}

Outcome ProgramDriver::searchInSurat(const QString& text, int surat, bool caseSensitive) {
    return run(app.program.searchScreen(),
               [&] { searchScreen().search(text, caseSensitive, surat); });
}

Outcome ProgramDriver::showSurat(int surat) {
    return run(app.program.readerScreen(), [&] { readerScreen().showSurat(surat); });
}

Outcome ProgramDriver::showAyat(int surat, const QString& ayatNo) {
    return run(app.program.readerScreen(), [&] { readerScreen().showAyat(surat, ayatNo); });
}

Outcome ProgramDriver::save(const QString& answer) {
    // Saves from the screen of the last request, so goTo has nothing to do and the results stay as
    // they were. A search or reader request must have come first, because current_ is the main
    // menu until then.
    QWidget* screen = current_;
    return run(screen, [&] {
        // Replaces answers left over from earlier. An empty answer acts as a cancelled dialog.
        app.hooks.saveAnswers = {answer};
        if (screen == app.program.searchScreen()) {
            searchScreen().click(search::screen::Form1::kSave);
        } else {
            readerScreen().click(reader::screen::Form2::kSave);
        }
    });
}

// One line for each box, then four more. Only the results are compared with expected here; the
// other lines state what was seen, for the caller to compare.
QStringList ProgramDriver::describe(const Outcome& seen, const Outcome& expected) {
    QStringList lines = testsupport::describe(seen.boxes);
    lines << resultsLine(seen.results, expected.results)
          << QStringLiteral("status \"%1\"").arg(seen.status)
          << QStringLiteral("%1 yields").arg(seen.yields)
          << QStringLiteral("progress bar at %1").arg(seen.progress);
    return lines;
}

}  // namespace testsupport::screens
