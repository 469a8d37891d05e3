// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "SearchHighlighter.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "hooks/Hooks.h"
#include "search/WordSearch.h"
#include "text/Text.h"
#include "ui/Commands.h"
#include "ui/FocusMark.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/Twips.h"
#include "ui/accessibility/DropDownAccessible.h"
#include "widgets/ProgressBar.h"
#include "widgets/RichTextBox.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace search::screen {

namespace {

using hooks::Icon;
namespace look = ui::look;

using enum Form1::CommandIndex;

// Search's key is Return in the inputs (see the constructor).
constexpr ui::Command kCommands[] = {
    {kSearch, u"Search", 8520, 540, 1695, u"Click here to start searching the word."},
    {kSave, u"Save this result As", 3480, 2640, 2415, u"Save this result to a text file.",
     u"Ctrl+S"},
    {kGotoMainScreen, u"Goto Main Screen", 6120, 2640, 2295, u"Go back to the main menu.",
     u"Escape"},
    {kExit, u"Exit", 8640, 2640, 1695, u"Quit this program", u"Ctrl+Q"},
};

// The progress scale is fixed by design, since nothing counts the records before a search: the
// 6236 records of today's translation fill the bar 37 records early, and it stays full to the end
// (the last yield is at its 6100th step).
constexpr float kProgressMax = 6199;
// Counted in steps of the bar's value, not in records: a number above kProgressMax would mean no
// yield at all, since the value stops there.
constexpr long kYieldEvery = 100;

// Names the control and places it at a rectangle in twips within its parent.
template <typename Widget>
Widget* placed(Widget* widget, const QString& name, int left, int top, int width, int height) {
    // The tests look controls up by this object name, so a renamed control is no longer found.
    widget->setObjectName(name);
    ui::placeTwips(widget, left, top, width, height);
    // Handing the same pointer back with its own type lets a caller create, name, place and keep a
    // control in one expression.
    return widget;
}

// An option button or check box. spoken: the name a screen reader says, for a caption whose letters
// are cased for the look alone (a speech synthesizer spells "CaSe InSeNsiTiVE" letter by letter).
template <typename Button = QRadioButton>
Button* makeOption(const QString& caption, QWidget* parent, const QString& spoken = {}) {
    auto* option = new Button(caption, parent);
    option->setAccessibleName(spoken.isEmpty() ? caption : spoken);
    // A button fills with its button colour unless told otherwise.
    option->setBackgroundRole(QPalette::Window);
    look::setBackground(option, look::kScreenBackground);
    return option;
}

// Qt's automatic grouping would also take in the options of Frame1, which lie within this screen;
// each pair gets a group of its own.
void groupOptions(QRadioButton* first, QRadioButton* second) {
    // The group belongs to the widget that holds the options and is deleted with it. A
    // QButtonGroup is exclusive by default, so checking one option of the pair clears the other.
    auto* group = new QButtonGroup(first->parent());
    group->addButton(first);
    group->addButton(second);
}

QLabel* makeHeading(const QString& text, QWidget* parent) {
    return look::makeLabel(text, look::arial(12, true), look::kNavy, parent);
}

}  // namespace

Form1::Form1(const data::Database& database, std::function<void()> gotoMainScreen,
             std::function<void()> quitProgram, const platform::PrivateFolder& backups,
             QWidget* parent)
    : ui::ResultsScreen(database, std::move(gotoMainScreen), std::move(quitProgram), backups,
                        {kSave, kGotoMainScreen, kExit}, parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Search any word or phrase in Holy Quran !"));
    setWindowIcon(ui::look::windowIcon());
    look::setBackground(this, look::kScreenBackground);
    // No layout: the controls keep their places whatever size the user gives the window.
    setLayoutSize(ui::twipsSize(10665, 8085), Sizing::ByUser);

    buildSearchControls();
    buildResultControls();
    const std::vector<ui::LabelButton*> commands =
        ui::buildCommands(this, kCommands, [this](int index) { CommandButton_Click(index); });
    // Not in the results box, where Return belongs to reading.
    ui::runOnReturn(commands[kSearch], {txtSearchText, optCaseS, optCaseI, optOnlySurat, SuratList,
                                        optFullQuran, chkWholeWords});
    setFocusOrder();
    ui::joinTabChain(chkWholeWords, commands);
    new ui::FocusMark(this);
}

void Form1::buildSearchControls() {
    QLabel* label2 = placed(makeHeading(QStringLiteral("Text to search :"), this),
                            QStringLiteral("Label2"), 360, 600, 1815, 255);
    txtSearchText =
        placed(new QLineEdit(this), QStringLiteral("txtSearchText"), 2280, 540, 5775, 375);
    // What the user types may be of any script of the texts, as the results box shows them.
    txtSearchText->setFont(look::resultsFont(9.75));
    // Qt's default limit would cut a long pasted text and search for another one.
    txtSearchText->setMaxLength(std::numeric_limits<int>::max());
    txtSearchText->setAccessibleName(QStringLiteral("Text to search"));
    label2->setBuddy(txtSearchText);

    optCaseS = placed(makeOption(QStringLiteral("Case Sensitive"), this),
                      QStringLiteral("optCaseS"), 2280, 960, 2295, 255);
    optCaseI = placed(
        makeOption(QStringLiteral("CaSe InSeNsiTiVE"), this, QStringLiteral("Case Insensitive")),
        QStringLiteral("optCaseI"), 5040, 960, 2655, 255);
    optCaseI->setChecked(true);
    groupOptions(optCaseS, optCaseI);
    chkWholeWords = placed(makeOption<QCheckBox>(QStringLiteral("Whole words only"), this),
                           QStringLiteral("chkWholeWords"), 7860, 960, 2415, 255);

    placed(makeHeading(QStringLiteral("Search In :"), this), QStringLiteral("Label1"), 360, 1320,
           1455, 255);
    auto* frame = placed(new QFrame(this), QStringLiteral("Frame1"), 360, 1680, 3615, 855);
    frame->setFrameShape(QFrame::NoFrame);
    look::setBackground(frame, look::kScreenBackground);
    frame->setAccessibleName(QStringLiteral("Search In"));

    optOnlySurat = placed(makeOption(QStringLiteral("Only In :"), frame),
                          QStringLiteral("optOnlySurat"), 0, 30, 1215, 255);
    optOnlySurat->setFont(look::arial(9.75));
    SuratList = placed(new QComboBox(frame), QStringLiteral("SuratList"), 1200, 0, 2415, 315);
    SuratList->setEditable(false);
    SuratList->setAccessibleName(QStringLiteral("Only In"));
    SuratList->view()->setAccessibleName(QStringLiteral("Only In"));
    ui::accessibility::DropDownAccessible::setLabel(SuratList, optOnlySurat);
    ui::accessibility::DropDownAccessible::tellChanges(SuratList);
    optFullQuran = placed(makeOption(QStringLiteral("All the Holy Quran !"), frame),
                          QStringLiteral("optFullQuran"), 0, 480, 2535, 255);
    optFullQuran->setFont(look::arial(9.75));
    optFullQuran->setChecked(true);
    groupOptions(optOnlySurat, optFullQuran);
}

void Form1::buildResultControls() {
    QLabel* label7 = placed(makeHeading(QStringLiteral("Results :"), this),
                            QStringLiteral("Label7"), 360, 2790, 1455, 255);
    buildResultsBox(360, 3120, 9975, 4455);
    label7->setBuddy(txtResults);
    highlighter_ = new SearchHighlighter(txtResults);

    ProgressBar =
        placed(new widgets::ProgressBar(this), QStringLiteral("ProgressBar"), 360, 7560, 9975, 255);
    ProgressBar->setAccessibleName(QStringLiteral("Search progress"));
}

void Form1::setFocusOrder() {
    setTabOrder(txtSearchText, txtResults);
    setTabOrder(txtResults, optCaseS);
    setTabOrder(optCaseS, optCaseI);
    setTabOrder(optCaseI, optOnlySurat);
    setTabOrder(optOnlySurat, SuratList);
    setTabOrder(SuratList, optFullQuran);
    setTabOrder(optFullQuran, chkWholeWords);
    txtSearchText->setFocus();
}

void Form1::load() {
    // SuratNames is read from index 1, so surat n ends up in row n - 1: surat 1 in row 0, surat
    // 114 in row 113. A second call would append the names again.
    for (std::size_t i = 1; i <= 114; ++i) {
        SuratList->addItem(Module1::SuratNames[i]);
    }
    // Qt selects the first entry added to an empty drop-down, so the choice has to be cleared
    // after the loop.
    SuratList->setCurrentIndex(-1);
}

void Form1::CommandButton_Click(int index) {
    // Busy guard: while a whole-text search runs only Exit is obeyed.
    if (ProgressBar->value() != 0 && index != kExit) {
        hooks::current().beep();
        return;
    }
    switch (index) {
        case kSearch:
            RunSearch();
            break;
        default:
            runSharedCommand(index);
            break;
    }
}

void Form1::RunSearch() {
    // Only failures of the program's own operations are caught; anything else goes on its way.
    try {
        if (text::trim(txtSearchText->text()).isEmpty()) {
            ui::tellInputError(QStringLiteral("Please first enter a word or phrase to search !"));
            return;
        }
        if (optOnlySurat->isChecked() && text::trim(SuratList->currentText()).isEmpty()) {
            ui::tellInputError(
                QStringLiteral("Please select a surat first in which u want to search !"));
            return;
        }
        txtResults->setText(QString());

        const Query query{txtSearchText->text(),
                          optCaseS->isChecked() ? text::Compare::Binary : text::Compare::Text,
                          chkWholeWords->isChecked() ? text::SubstringFinder::Extent::WholeWord
                                                     : text::SubstringFinder::Extent::Anywhere};
        WordSearch search(
            query,
            optOnlySurat->isChecked() ? std::optional(SuratList->currentText()) : std::nullopt,
            WordSearch::Result::Kept, std::exchange(lastResult_, QString()));
        ProgressBar->setValue(0);
        ProgressBar->setMax(kProgressMax);
        stepsTaken_ = 0;

        data::ScanRecords(database(), [&](const QString& record) {
            if (search.wholeText()) {
                UpdateProgress();
            }
            return search.step(record);
        });

        txtResults->setText(search.resultText());
        lastResult_ = search.resultText();
        highlighter_->mark(query);
        hooks::current().messageBox(search.closingMessage(), Icon::Information,
                                    QStringLiteral("Search Complete !"));
        if (search.matchCount() == 0) {
            txtResults->setText(QStringLiteral("Sorry ! No results were found ..."));
        }
        ProgressBar->setValue(0);
    } catch (const std::exception&) {
        ui::tellUnexpectedError();
        ProgressBar->setValue(0);
    }
}

void Form1::UpdateProgress() {
    const float max = ProgressBar->max();
    const float value = ProgressBar->value();
    const bool full = !(max > value);
    if (!full) {
        ProgressBar->setValue(value + 1);
    }
    ++stepsTaken_;
    if (std::lrint(ProgressBar->value()) % kYieldEvery == 0 ||
        (full && stepsTaken_ % kYieldEvery == 0)) {
        hooks::current().yield();
    }
}

}  // namespace search::screen
