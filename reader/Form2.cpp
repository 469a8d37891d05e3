/*
 * Shows a whole surat or a single ayat in one results box and offers to save what is there. The
 * constructor builds the controls, load() fills the two surat lists, and the buttons all come in
 * through commandClick(). ShowSurat() and ShowAyat() work alike: check the input, hand a
 * per-record object to data::ScanRecords, then read the result back from that object. The label
 * above the results tells how far this has come, and an exception from either ends in one general
 * message.
 */
#include "Form2.h"

#include "AyatLookup.h"
#include "SuratReader.h"
#include "data/Module1.h"
#include "data/RecordScan.h"
#include "export/SaveResults.h"
#include "platform/CommonDialog.h"
#include "platform/Hooks.h"
#include "platform/RichTextBox.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "ui/LabelButton.h"
#include "ui/Look.h"
#include "ui/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <exception>
#include <utility>

namespace reader {

namespace {

using platform::Icon;
using platform::text::kCrLf;
using platform::text::kQuote;

// These values are also positions in kCommands: buildCommands() numbers the buttons by position
// and commandClick() switches on that number. Reorder both together, or a button will do another's
// work.
enum Command { kViewSurat = 0, kViewAyat = 1, kSave = 2, kGotoMainScreen = 3, kExit = 4 };

// left, shapeTop and width are in twips, twentieths of a point, like the other positions on this
// screen.
struct CommandSpec {
    const char16_t* caption;
    int left;
    int shapeTop;
    int width;
    const char16_t* toolTip;
};

const std::array<CommandSpec, 5> kCommands{{
    {u"View", 480, 3360, 1695, u"Show the whole surat selected in the list above"},
    {u"View", 480, 5880, 1695, u"Show the ayat of the number and surat chosen above"},
    {u"Save the Surat As", 1800, 7575, 2655, u"Save this result to a text file."},
    {u"Goto Main Screen", 4800, 7560, 2295, u"Go back to the main menu"},
    {u"Exit", 7440, 7560, 1575, u"Quit this program"},
}};

const QString& pleaseWait() {
    static const QString text = QStringLiteral("Please Wait !");
    return text;
}

// Boxes go through the process's hooks, so the code here does not depend on how, or whether, a
// window is put up.
void tell(const QString& text, Icon icon, const QString& caption) {
    platform::hooks().messageBox(text, icon, caption);
}

void tellInputError(const QString& text) {
    tell(text, Icon::Information, QStringLiteral("Error !"));
}

// One wording for whatever was thrown; the exception's own text is not shown.
void tellUnexpectedError() {
    tell(QStringLiteral("Sorry ! An unexpected error occurred.") + kCrLf +
             u"Please contact the software developer.",
         Icon::Critical, QStringLiteral("Error !"));
}

// The parent owns the label, so a caller may place it and keep no pointer.
QLabel* makePlainLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(ui::look::arial(9.75));
    return label;
}

}  // namespace

// Both callbacks must hold a function, as commandClick() calls them without checking. The lists
// are still empty afterwards: load() has to run before a surat can be chosen.
Form2::Form2(std::function<void()> gotoMainScreen, std::function<void()> quitProgram,
             QWidget* parent)
    : platform::Screen(parent),
      gotoMainScreen_(std::move(gotoMainScreen)),
      quitProgram_(std::move(quitProgram)) {
    setObjectName(QStringLiteral("Form2"));
    // CustomizeWindowHint drops the default title bar buttons, so those wanted are named one by
    // one; maximize is left out, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("  View any Surat or Ayat of the Holy Quran !"));
    setWindowIcon(ui::look::windowIcon());
    setFixedSize(ui::twipsSize(10635, 8115));
    ui::look::setBackground(this, ui::look::kScreenBackground);

    buildLeftPanel();
    buildResultsSide();
    buildCommands();
    dialogBox_ =
        new platform::CommonDialog(QStringLiteral("Enter a file name to store the results in it :"),
                                   QStringLiteral("Text Files|*.txt"), this);
    dialogBox_->setObjectName(QStringLiteral("DialogBox"));

    // Each call puts its second control right after its first, so the chain must be built from the
    // front: results, ayat number, drop-down list, surat list. By creation order the surat list
    // would come first.
    setTabOrder(txtResults_, ayatNo_);
    setTabOrder(ayatNo_, suratList1_);
    setTabOrder(suratList1_, suratList_);
    txtResults_->setFocus();
}

void Form2::buildLeftPanel() {
    // Created before the controls it surrounds, since later siblings are stacked above earlier
    // ones.
    auto* frame = new platform::Shape(platform::Shape::Form::Rectangle, this);
    frame->setObjectName(QStringLiteral("Shape2"));
    frame->setBorderColor(ui::look::kNavy);
    frame->setAccessibleName(QStringLiteral("Surat and ayat panel"));
    ui::placeTwips(frame, 240, 480, 2655, 6855);

    const QFont heading = ui::look::arial(12, true);
    QLabel* label2 =
        ui::look::makeLabel(QStringLiteral("Select a Surat :"), heading, ui::look::kNavy, this);
    label2->setObjectName(QStringLiteral("Label2"));
    ui::placeTwips(label2, 360, 840, 2055, 255);

    suratList_ = new QListWidget(this);
    suratList_->setObjectName(QStringLiteral("SuratList"));
    suratList_->setSelectionMode(QAbstractItemView::SingleSelection);
    suratList_->setSortingEnabled(false);
    suratList_->setAccessibleName(QStringLiteral("Select a Surat"));
    ui::placeTwips(suratList_, 360, 1200, 2415, 2010);

    QLabel* label3 =
        ui::look::makeLabel(QStringLiteral("View an ayat :"), heading, ui::look::kNavy, this);
    label3->setObjectName(QStringLiteral("Label3"));
    ui::placeTwips(label3, 360, 4440, 2055, 255);

    ui::placeTwips(makePlainLabel(QStringLiteral("Ayat No."), QStringLiteral("Label4"), this), 360,
                   4815, 855, 255);
    ayatNo_ = new QLineEdit(QStringLiteral("20"), this);
    ayatNo_->setObjectName(QStringLiteral("AyatNo"));
    // This limits the length only; letters still get in, so ShowAyat() has to test for a number.
    ayatNo_->setMaxLength(3);
    ayatNo_->setAccessibleName(QStringLiteral("Ayat No."));
    ui::placeTwips(ayatNo_, 1320, 4800, 1095, 375);

    ui::placeTwips(makePlainLabel(QStringLiteral("Surat :"), QStringLiteral("Label5"), this), 360,
                   5295, 1215, 255);
    suratList1_ = new QComboBox(this);
    suratList1_->setObjectName(QStringLiteral("SuratList1"));
    suratList1_->setEditable(false);
    suratList1_->setAccessibleName(QStringLiteral("Surat"));
    suratList1_->view()->setAccessibleName(QStringLiteral("Surat"));
    ui::placeTwips(suratList1_, 1320, 5280, 1455, 315);
}

void Form2::buildResultsSide() {
    lblSuratDescription_ = ui::look::makeLabel(QStringLiteral("Select a Surat :"),
                                               ui::look::arial(11.25, true), ui::look::kNavy, this);
    lblSuratDescription_->setObjectName(QStringLiteral("lblSuratDescription"));
    lblSuratDescription_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label later shows list entries, and as plain text no character in them can be taken for
    // markup.
    lblSuratDescription_->setTextFormat(Qt::PlainText);
    ui::placeTwips(lblSuratDescription_, 4800, 120, 5655, 255);

    txtResults_ = new platform::RichTextBox(this);
    txtResults_->setObjectName(QStringLiteral("txtResults"));
    txtResults_->setFont(ui::look::arial(9.75));
    ui::look::nameScrollingBox(txtResults_, QStringLiteral("Results"));
    QPalette palette = txtResults_->palette();
    // Background and text colour are set as a pair, so a desktop theme cannot put its own text
    // colour on this background.
    palette.setColor(QPalette::Base, ui::look::kResultsBackground);
    palette.setColor(QPalette::Text, Qt::black);
    txtResults_->setPalette(palette);
    ui::placeTwips(txtResults_, 3000, 480, 7455, 6855);
}

void Form2::buildCommands() {
    for (int i = 0; i < static_cast<int>(kCommands.size()); ++i) {
        const CommandSpec& spec = kCommands[i];
        auto* button = new ui::LabelButton(i, QString::fromUtf16(spec.caption), this);
        button->setObjectName(QStringLiteral("CommandButton_%1").arg(i));
        button->shape()->setObjectName(QStringLiteral("Shape_%1").arg(i));
        button->setToolTip(QString::fromUtf16(spec.toolTip));
        button->placeTwips(spec.left, spec.shapeTop, spec.width);
        connect(button, &ui::LabelButton::clicked, this, &Form2::commandClick);
    }
}

// Call this once, since it appends and a second call would list each name twice. The names are
// taken from index 1, so row 0 holds SuratNames[1] and row 113 holds SuratNames[114].
void Form2::load() {
    for (int i = 1; i <= 114; ++i) {
        suratList_->addItem(Module1::SuratNames[i]);
        suratList1_->addItem(Module1::SuratNames[i]);
    }
    // A drop-down list selects its first entry on its own; nothing is chosen until the user does.
    suratList1_->setCurrentIndex(-1);
}

void Form2::commandClick(int index) {
    switch (index) {
        case kViewSurat:
            ShowSurat();
            break;
        case kViewAyat:
            ShowAyat();
            break;
        case kSave:
            exporting::SaveResults(*txtResults_, *dialogBox_);
            break;
        case kGotoMainScreen:
            // Hidden before the callback runs, so that a screen it shows does not appear beside
            // this one. The lists and the results are kept for the next showing.
            hide();
            gotoMainScreen_();
            break;
        case kExit:
            quitProgram_();
            break;
        default:
            break;
    }
}

// Asks for the selection, not the current item, because a list can have a current row with nothing
// selected. No selection gives an empty string, which ShowSurat() reports.
QString Form2::suratListText() const {
    const QList<QListWidgetItem*> selected = suratList_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void Form2::ShowSurat() {
    try {
        // Cleared before the check, so View with nothing selected also empties the box; ShowAyat()
        // leaves the earlier result in place when its input is refused.
        txtResults_->setText(QString());
        const QString entry = suratListText();
        if (platform::text::trim(entry).isEmpty()) {
            tellInputError(QStringLiteral("Please select a surat first !"));
            return;
        }
        lblSuratDescription_->setText(pleaseWait());
        SuratReader reader(Module1::GetSuratCode(entry));
        data::ScanRecords(Module1::DatabasePath, reader);
        txtResults_->setText(reader.resultText() + kCrLf);
        lblSuratDescription_->setText(entry + u"  |  Ayats : " +
                                      platform::text::decimal(reader.ayatCount()));
        // Told last, when the text and the ayat count are already in place behind the box.
        tell(kQuote + entry + kQuote + u" has been displayed !", Icon::Information,
             QStringLiteral("Mirvane."));
    } catch (const std::exception&) {
        tellUnexpectedError();
    }
}

void Form2::ShowAyat() {
    try {
        const QString ayatText = ayatNo_->text();
        const QString suratText = suratList1_->currentText();
        if (platform::text::trim(ayatText).isEmpty()) {
            tellInputError(QStringLiteral("Please enter an Ayat number first !"));
            return;
        }
        // With no entry chosen the index is -1 and the current text is empty.
        if (suratText.isEmpty()) {
            tellInputError(QStringLiteral("Please select a surat first !"));
            return;
        }
        // Must come before verseKey(), which formats the text as a number: with surat code 002, an
        // entry of 5 becomes the key 002.005.
        if (!platform::text::isNumeric(ayatText)) {
            tellInputError(QStringLiteral("Please enter a valid Ayat number !"));
            return;
        }
        AyatLookup lookup(AyatLookup::verseKey(suratText, ayatText));
        lblSuratDescription_->setText(pleaseWait());
        // The answer is read from lookup afterwards, so the scan has to work on this object and
        // not on a copy. It is told to stop at the first match.
        data::ScanRecords(Module1::DatabasePath, lookup);
        // A number beyond the surat's last ayat matches no record and is answered here as an
        // ordinary result, not as an error.
        if (lookup.found()) {
            txtResults_->setText(lookup.record());
        } else {
            tell(QStringLiteral("Sorry ! The Ayat was not found !") + kCrLf +
                     u"Make sure that u have entered a correct Ayat number.",
                 Icon::Information, QStringLiteral("Mirvane !"));
            txtResults_->setText(QString());
        }
        lblSuratDescription_->setText(QStringLiteral("Done ... "));
    } catch (const std::exception&) {
        tellUnexpectedError();
    }
}

}  // namespace reader
