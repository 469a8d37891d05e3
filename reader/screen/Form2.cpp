// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form2.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "hooks/CommonDialog.h"
#include "hooks/Hooks.h"
#include "reader/AyatLookup.h"
#include "reader/SuratReader.h"
#include "text/Text.h"
#include "ui/Commands.h"
#include "ui/FocusMark.h"
#include "ui/LabelButton.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/Twips.h"
#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/DropDownAccessible.h"
#include "widgets/RichTextBox.h"
#include "widgets/Shape.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

namespace reader::screen {

namespace {

using hooks::Icon;
using text::kCrLf;
using text::kQuote;

using enum Form2::CommandIndex;

// The Views' keys are Return in their inputs (see the constructor).
constexpr ui::Command kCommands[] = {
    {kViewSurat, u"View", 480, 3360, 1695, u"Show the whole surat selected in the list above"},
    {kViewAyat, u"View", 480, 5880, 1695, u"Show the ayat of the number and surat chosen above"},
    {kSave, u"Save the Surat As", 1800, 7575, 2655, u"Save this result to a text file.", u"Ctrl+S"},
    {kGotoMainScreen, u"Goto Main Screen", 4800, 7560, 2295, u"Go back to the main menu",
     u"Escape"},
    {kExit, u"Exit", 7440, 7560, 1575, u"Quit this program", u"Ctrl+Q"},
};

// Shared by ShowSurat and ShowAyat, so both refuse a missing surat in the same words.
const QString& selectSuratFirst() {
    static const QString text = QStringLiteral("Please select a surat first !");
    return text;
}

// Stands in the heading above the results from just before a scan until its outcome replaces it.
const QString& pleaseWait() {
    static const QString text = QStringLiteral("Please Wait !");
    return text;
}

void tell(const QString& text, Icon icon, const QString& caption) {
    hooks::current().messageBox(text, icon, caption);
}

// What the reader's scans do between records, so that the screens stay responsive.
void letEventsRun() {
    // A command clicked meanwhile runs inside this call, before the scan that yielded goes on.
    hooks::current().yield();
}

// The verse's key and the first words of its text, enough to know the ayat by.
QString openingWords(const QString& record) {
    // The record's first piece is its key, hence the + 1 below: 13 pieces come back whole, while
    // 30 are cut to the key, 12 words and " ...".
    constexpr qsizetype kWords = 12;
    // simplified() turns each run of white space into one space, so the split gives no empty
    // pieces that would count as words.
    const QStringList words = record.simplified().split(u' ');
    const QString opening = words.first(std::min(words.size(), kWords + 1)).join(u' ');
    return words.size() > kWords + 1 ? opening + u" ..." : opening;
}

QLabel* makePlainLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(ui::look::arial(9.75));
    return label;
}

}  // namespace

// Save, Goto Main Screen and Exit are handed to the base class, which carries them out through
// runSharedCommand; the two Views stay with this class. The lists are empty until load() is
// called.
Form2::Form2(const data::Database& database, std::function<void()> gotoMainScreen,
             std::function<void()> quitProgram, const platform::PrivateFolder& backups,
             QWidget* parent)
    : ui::ResultsScreen(database, std::move(gotoMainScreen), std::move(quitProgram), backups,
                        {kSave, kGotoMainScreen, kExit}, parent) {
    setObjectName(QStringLiteral("Form2"));
    // CustomizeWindowHint drops the default title bar hints, so just those named here apply; the
    // maximize button is left out because the layout has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("  View any Surat or Ayat of the Holy Quran !"));
    setWindowIcon(ui::look::windowIcon());
    // In twips, 1440 to the inch: at 96 pixels to the inch, 15 make a pixel and the layout is 709
    // by 541.
    setLayoutSize(ui::twipsSize(10635, 8115), Sizing::Fixed);
    ui::look::setBackground(this, ui::look::kScreenBackground);

    // Both sides come before the commands and the tab order, which use the input widgets created
    // there.
    buildLeftPanel();
    buildResultsSide();
    // The result is indexed by CommandIndex below, so the rows of kCommands must stay in the order
    // of that enum.
    const std::vector<ui::LabelButton*> commands =
        ui::buildCommands(this, kCommands, [this](int index) { CommandButton_Click(index); });
    // The captions are alike; assistive technology tells the two apart by these names.
    commands[kViewSurat]->setAccessibleName(QStringLiteral("View Surat"));
    commands[kViewAyat]->setAccessibleName(QStringLiteral("View Ayat"));
    // Also with nothing selected in the list, which the surat's View then answers.
    ui::runOnReturn(commands[kViewSurat], {SuratList});
    // Return in either of the ayat's two inputs runs its View.
    ui::runOnReturn(commands[kViewAyat], {AyatNo, SuratList1});

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back: results, ayat number, its surat, the surat list, then the commands.
    setTabOrder(txtResults, AyatNo);
    setTabOrder(AyatNo, SuratList1);
    setTabOrder(SuratList1, SuratList);
    ui::joinTabChain(SuratList, commands);
    txtResults->setFocus();
    new ui::FocusMark(this);
}

// Creates the frame before the other widgets, since later siblings stack above earlier ones and
// the inputs have to lie on top of it.
void Form2::buildLeftPanel() {
    auto* frame = new widgets::Shape(widgets::Shape::Form::Rectangle, this);
    frame->setObjectName(QStringLiteral("Shape2"));
    frame->setBorderColor(ui::look::kNavy);
    ui::placeTwips(frame, 240, 480, 2655, 6855);

    const QFont heading = ui::look::arial(12, true);
    QLabel* label2 =
        ui::look::makeLabel(QStringLiteral("Select a Surat :"), heading, ui::look::kNavy, this);
    label2->setObjectName(QStringLiteral("Label2"));
    ui::placeTwips(label2, 360, 840, 2055, 255);

    SuratList = new QListWidget(this);
    SuratList->setObjectName(QStringLiteral("SuratList"));
    SuratList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows keep the order in which load() adds them, the numbering of the surats.
    SuratList->setSortingEnabled(false);
    SuratList->setAccessibleName(QStringLiteral("Select a Surat"));
    label2->setBuddy(SuratList);
    ui::placeTwips(SuratList, 360, 1200, 2415, 2010);

    QLabel* label3 =
        ui::look::makeLabel(QStringLiteral("View an ayat :"), heading, ui::look::kNavy, this);
    label3->setObjectName(QStringLiteral("Label3"));
    ui::placeTwips(label3, 360, 4440, 2055, 255);

    QLabel* label4 = makePlainLabel(QStringLiteral("Ayat No."), QStringLiteral("Label4"), this);
    ui::placeTwips(label4, 360, 4815, 855, 255);
    AyatNo = new QLineEdit(QStringLiteral("20"), this);
    AyatNo->setObjectName(QStringLiteral("AyatNo"));
    // Matches the three digits a verse key has for the ayat. It limits length only, so letters
    // still get in and ShowAyat has to test the entry.
    AyatNo->setMaxLength(3);
    AyatNo->setAccessibleName(QStringLiteral("Ayat No."));
    label4->setBuddy(AyatNo);
    ui::placeTwips(AyatNo, 1320, 4800, 1095, 375);

    QLabel* label5 = makePlainLabel(QStringLiteral("Surat :"), QStringLiteral("Label5"), this);
    ui::placeTwips(label5, 360, 5295, 1215, 255);
    SuratList1 = new QComboBox(this);
    SuratList1->setObjectName(QStringLiteral("SuratList1"));
    // With typing ruled out, currentText() is either one of the entries or empty, which ShowAyat
    // relies on to tell that no surat is chosen.
    SuratList1->setEditable(false);
    SuratList1->setAccessibleName(QStringLiteral("Surat"));
    label5->setBuddy(SuratList1);
    // The drop-down's list is a widget of its own and needs the name as well.
    SuratList1->view()->setAccessibleName(QStringLiteral("Surat"));
    ui::accessibility::DropDownAccessible::tellChanges(SuratList1);
    ui::placeTwips(SuratList1, 1320, 5280, 1455, 315);
}

// Makes the heading first, because the announcer is built on it.
void Form2::buildResultsSide() {
    lblSuratDescription = ui::look::makeLabel(QStringLiteral("Select a Surat :"),
                                              ui::look::arial(11.25, true), ui::look::kNavy, this);
    lblSuratDescription->setObjectName(QStringLiteral("lblSuratDescription"));
    // Heading and results box share a right edge, 4800 + 5655 = 3000 + 7455 = 10455 twips, so the
    // text ends flush with the box.
    lblSuratDescription->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Otherwise QLabel would guess from the text whether to read it as markup.
    lblSuratDescription->setTextFormat(Qt::PlainText);
    ui::placeTwips(lblSuratDescription, 4800, 120, 5655, 255);

    buildResultsBox(3000, 480, 7455, 6855);
    announcer_ = new ui::accessibility::Announcer(lblSuratDescription, this);
}

// Meant to be called once: it appends without clearing, so a second call would list every surat
// twice.
void Form2::load() {
    // SuratNames is read from index 1, so surat n lands in row n - 1 of both lists.
    for (int i = 1; i <= 114; ++i) {
        SuratList->addItem(Module1::SuratNames[i]);
        SuratList1->addItem(Module1::SuratNames[i]);
    }
    // A drop-down list selects its first entry on its own; nothing is chosen until the user does.
    SuratList1->setCurrentIndex(-1);
}

void Form2::CommandButton_Click(int index) {
    switch (index) {
        case kViewSurat:
            ShowSurat();
            break;
        case kViewAyat:
            ShowAyat();
            break;
        default:
            // Save, Goto Main Screen and Exit, the indexes the constructor gave the base class.
            runSharedCommand(index);
            break;
    }
}

QString Form2::suratListText() const {
    // Asks for the selection and not the current row, since a list can have a current row with
    // nothing selected.
    const QList<QListWidgetItem*> selected = SuratList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Clears the box before checking the selection, so a refused request leaves it empty; ShowAyat, by
// contrast, leaves the former result standing when it refuses.
void Form2::ShowSurat() {
    try {
        txtResults->setText(QString());
        const QString entry = suratListText();
        if (text::trim(entry).isEmpty()) {
            ui::tellInputError(selectSuratFirst());
            return;
        }
        // Set ahead of the scan, whose yields give the label its chance to be painted.
        lblSuratDescription->setText(pleaseWait());
        SuratReader reader(Module1::GetSuratCode(entry));
        // The reader is local, so a command run during a yield can't disturb what it gathers. The
        // heading and box are shared: the nested command finishes first, then this one writes over
        // them.
        data::ScanRecords(database(), data::yieldingEvery100Records(reader, letEventsRun));
        txtResults->setText(reader.displayText());
        // Seven ayats, for example, make the heading the list entry followed by "  |  Ayats : 7".
        lblSuratDescription->setText(entry + u"  |  Ayats : " + text::decimal(reader.ayatCount()));
        tell(kQuote + entry + kQuote + u" has been displayed !", Icon::Information,
             QStringLiteral("Mirvane."));
    } catch (const std::exception&) {
        // Caught here because Qt doesn't support exceptions passing through its event delivery.
        ui::tellUnexpectedError();
    }
}

// Checks the input in a fixed order, blank number, missing surat, then not a number, and reports
// just the first problem. A successful lookup opens no message box; it is announced instead.
void Form2::ShowAyat() {
    try {
        // A number typed on an Arabic-script keyboard is the number it shows.
        const QString ayatText = text::asciiDigits(AyatNo->text());
        const QString suratText = SuratList1->currentText();
        if (text::trim(ayatText).isEmpty()) {
            ui::tellInputError(QStringLiteral("Please enter an Ayat number first !"));
            return;
        }
        if (suratText.isEmpty()) {
            ui::tellInputError(selectSuratFirst());
            return;
        }
        if (!text::isNumeric(ayatText)) {
            ui::tellInputError(QStringLiteral("Please enter a valid Ayat number !"));
            return;
        }
        // Ayat 20 of the surat with code 002 gives the key 002.020, which the lookup compares with
        // the start of each record.
        AyatLookup lookup(AyatLookup::verseKey(suratText, ayatText));
        lblSuratDescription->setText(pleaseWait());
        // Ends at the first match, since the lookup then answers Stop; a key that matches nothing
        // is sought through to the end of the scan.
        data::ScanRecords(database(), data::yieldingEvery100Records(lookup, letEventsRun));
        if (lookup.found()) {
            txtResults->setText(lookup.record());
        } else {
            tell(QStringLiteral("Sorry ! The Ayat was not found !") + kCrLf +
                     u"Make sure that u have entered a correct Ayat number.",
                 Icon::Information, QStringLiteral("Mirvane !"));
            // The former result stays in the box until the message call returns.
            txtResults->setText(QString());
        }
        // Replaces the wait text whether or not the ayat was found.
        lblSuratDescription->setText(QStringLiteral("Done ... "));
        if (lookup.found()) {
            // Nothing else tells a screen reader that the ayat is there.
            announcer_->announce(openingWords(lookup.record()));
        }
    } catch (const std::exception&) {
        ui::tellUnexpectedError();
    }
}

}  // namespace reader::screen
