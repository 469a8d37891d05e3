// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form3.h"

#include "MakerCredits.h"
#include "data/Database.h"
#include "data/DatabaseMessages.h"
#include "data/Module1.h"
#include "hooks/Hooks.h"
#include "text/Text.h"
#include "ui/Commands.h"
#include "ui/FocusMark.h"
#include "ui/LabelButton.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "widgets/Line.h"

#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

namespace app {

namespace {

using hooks::Icon;
using text::kCrLf;
using namespace ui::look;

using enum Form3::CommandIndex;

// The letter keys work with and without Shift, as a user reads them off the captions.
constexpr ui::Command kCommands[] = {
    {kSearch, u"Search in Holy Quran", 600, 2880, 3135, {}, u"S; Shift+S; Alt+S"},
    {kView, u"View Surat or Ayat !", 600, 3960, 3135, {}, u"V; Shift+V; Alt+V"},
    {kAbout, u"About This Software", 600, 5040, 3135, u"About This Software.",
     u"A; Shift+A; Alt+A; F1"},
    {kQuit, u"Quit This Program", 600, 6120, 3135, u"Quit This Program.",
     u"Q; Shift+Q; Alt+Q; Ctrl+Q"},
};

// What the description box says of each command, after its line break.
constexpr QStringView kHoverTexts[] = {
    u"Search any word or phrase in the Holy Quran. "
    u"You can also search in a specific surat for a faster search. "
    u"Options of Case Sensitive and Case Insensitive are also provided. "
    u"You can save the result to a text file also.",
    u"View complete Surats of the Holy Quran in this section. "
    u"You can also view a specific Ayat easily just by selecting the surat and entering "
    u"the Ayat Number. Moreover you can also save the results afterwards...",
    u"Read about me and this software.",
    u"Click to quit this program.",
};

// "Idris Valemont" becomes "I d r i s   V a l e m o n t".
QString spacedOut(QStringView name) {
    // Letters are parted by one space and words by three, so that the word breaks stay visible.
    // Empty parts are skipped: "Ab  Cd", with two spaces inside, still gives "A b   C d".
    QStringList words;
    for (QStringView word : name.split(u' ', Qt::SkipEmptyParts)) {
        QStringList letters;
        for (QChar letter : word) {
            letters << QString(letter);
        }
        words << letters.join(u' ');
    }
    return words.join(QStringLiteral("   "));
}

QString caption() {
    return u" Mirvane v2.0" + QString(36, u' ') + u"[Coded by :" + QString(3, u' ') +
           spacedOut(credits::kDeveloperName) + u']';
}

// A horizontal or vertical line from one point to another, given in twips.
void addLine(QWidget* parent, const QColor& color, int x1, int y1, int x2, int y2) {
    auto* line = new widgets::Line(color, parent);
    const QPoint from(ui::twipsToPixelsX(x1), ui::twipsToPixelsY(y1));
    const QPoint to(ui::twipsToPixelsX(x2), ui::twipsToPixelsY(y2));
    line->setGeometry(QRect(from, to).normalized() | QRect(from, QSize(1, 1)));
}

// Shown at its natural size; through QIcon, so that a 2x display gets the "@2x" drawing.
QLabel* addPicture(QWidget* parent, const QString& resource, int left, int top) {
    auto* picture = new QLabel(parent);
    // This is the size of the plain drawing in device-independent pixels. The pixmap may hold more
    // pixels on a 2x display, but the label, which no layout sizes, keeps these measures.
    const QSize size = QImageReader(resource).size();
    picture->setPixmap(QIcon(resource).pixmap(size));
    picture->move(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top));
    picture->resize(size);
    return picture;
}

}  // namespace

// quitProgram goes to the base class unmoved because the base is initialised before the members.
// Moving it there could leave quitProgram_ empty, and the Quit command with nothing to call.
Form3::Form3(std::function<void()> showSearchScreen, std::function<void()> showReaderScreen,
             std::function<void()> quitProgram, QWidget* parent)
    : widgets::Screen(quitProgram, parent),
      showSearchScreen_(std::move(showSearchScreen)),
      showReaderScreen_(std::move(showReaderScreen)),
      quitProgram_(std::move(quitProgram)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(caption());
    // Spoken, the spaced-out letters would be read one by one.
    setAccessibleName(u"Mirvane v2.0, coded by " + credits::kDeveloperName);
    setWindowIcon(ui::look::windowIcon());
    // Naming the title bar's hints one by one leaves out the maximise button, which a window of
    // fixed size has no use for. Qt hides a visible window when its flags change, so they are set
    // before the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setLayoutSize(ui::twipsSize(10635, 8115), Sizing::Fixed);
    setBackground(this, kScreenBackground);
    // Without tracking, Qt reports moves only while a mouse button is held, and mouseMoveEvent
    // would not clear the description as the pointer wanders over the screen.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    buildPictures();
    buildHeadings();
    buildFooter();
    buildCommands();
    new ui::FocusMark(this);
}

void Form3::buildPictures() {
    QLabel* heading = addPicture(this, QStringLiteral(":/mirvane/heading.jpg"), 3240, 0);
    heading->setObjectName(QStringLiteral("Image1"));
    heading->setAccessibleName(QStringLiteral("Calligraphy heading"));
    QLabel* banner = addPicture(this, QStringLiteral(":/mirvane/banner.gif"), 0, 720);
    banner->setObjectName(QStringLiteral("Image2"));
    banner->setAccessibleName(QStringLiteral("Mirvane v2.0"));
}

void Form3::buildHeadings() {
    const QColor lineColor = palette().color(QPalette::WindowText);
    QLabel* menu = makeLabel(QStringLiteral("Menu :"), arial(12, true), kNavy, this);
    menu->setObjectName(QStringLiteral("Label2"));
    menu->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::placeTwips(menu, 600, 2040, 3135, 255);
    // The underline is placed by hand and does not follow the label: its middle, (1800 + 2520) / 2
    // = 2160, lies close to the heading's, 600 + 3135 / 2 = 2167. Move the two together.
    addLine(this, lineColor, 1800, 2280, 2520, 2280);

    QLabel* description = makeLabel(QStringLiteral("Description :"), arial(12, true), kNavy, this);
    description->setObjectName(QStringLiteral("Label1"));
    description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::placeTwips(description, 5760, 2040, 3135, 255);
    addLine(this, lineColor, 6600, 2280, 8040, 2280);
    // The divider stands between the commands, which end at 600 + 3135 = 3735, and the description
    // box, which starts at 5520.
    addLine(this, kNavy, 4560, 2520, 4560, 6480);

    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setFont(arial(12));
    // Left to guess, a QLabel treats text that looks like markup as rich text, where the line
    // break that opens each description would be lost.
    lblDescription->setTextFormat(Qt::PlainText);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setFrameShape(QFrame::Box);
    lblDescription->setLineWidth(1);
    // From here on this local copy hides the palette() member, so the screen's own colours are
    // reached through this->. Changes to the copy take effect only with setPalette.
    QPalette palette = lblDescription->palette();
    palette.setColor(QPalette::Window, kResultsBackground);
    palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
    lblDescription->setPalette(palette);
    // A label leaves its background unpainted by default, and the Window colour set above would
    // not show.
    lblDescription->setAutoFillBackground(true);
    ui::placeTwips(lblDescription, 5520, 2760, 4455, 3735);
}

void Form3::buildFooter() {
    const QColor lineColor = palette().color(QPalette::WindowText);
    // Runs 45 twips past the right edge, as drawn; the window clips it.
    addLine(this, lineColor, 0, 7440, 10680, 7440);
    const struct {
        const char* name;
        QString text;
        int left;
        int width;
    } footer[] = {
        {"Label3", u"Developed by : " + credits::kDeveloperName, 600, 3015},
        {"Label4", u"Company Name : " + credits::kCompanyName, 3960, 2415},
        {"Label5", u"Company Web : " + credits::kCompanyWeb, 6840, 3135},
    };
    for (const auto& item : footer) {
        QLabel* label = makeLabel(item.text, arial(9.75), kNavy, this);
        label->setObjectName(QLatin1String(item.name));
        ui::placeTwips(label, item.left, 7680, item.width, 255);
    }
    addLine(this, lineColor, 3960, 7920, 6240, 7920);
}

// Clicks come back through the callback, pointer and focus through signals, and all three carry
// the command's index. That index also picks the text from kHoverTexts, so a new command needs its
// entry there at the same position.
void Form3::buildCommands() {
    commands_ =
        ui::buildCommands(this, kCommands, [this](int index) { CommandButton_Click(index); });
    for (ui::LabelButton* button : commands_) {
        connect(button, &ui::LabelButton::pointerMoved, this, &Form3::CommandButton_MouseMove);
        connect(button, &ui::LabelButton::focused, this, &Form3::CommandButton_GotFocus);
        // What the description box would say, for a user who never points at the command.
        button->setAccessibleDescription(kHoverTexts[button->index()].toString());
    }
}

// The checks run in a fixed order and the first that fails ends the sequence, so the Surat names
// are filled and the other screens loaded only when both have passed.
Form3::Start Form3::load(const data::Database& database, const Startup& startup) {
    // This hint lasts until the pointer moves over the screen or a command is pointed at or
    // focused.
    lblDescription->setText(kCrLf +
                            u" Move your cursor on any of the menu items to show its description.");
    if (!database.present()) {
        // Re-downloading the product brings back its own database, not one the user named.
        return refuse(Start::DatabaseMissing,
                      database.named()
                          ? data::DatabaseMessages::missingBox(database.path())
                          : u"Sorry ! The Quran database is missing." + kCrLf +
                                u"Please re-download this product from " + credits::kCompanyWeb);
    }
    if (startup.anotherCopyRunning()) {
        return refuse(
            Start::AnotherCopyRunning,
            QStringLiteral("Sorry ! Another instance of this application is already running."));
    }
    Module1::FillSuratNames();
    startup.loadOtherScreens();
    return Start::Started;
}

// Nothing ends here: why is handed back unchanged for load to return, and Program::start turns it
// into the error line and the exit status.
Form3::Start Form3::refuse(Start why, const QString& message) {
    hooks::current().messageBox(message, Icon::Critical, QStringLiteral("Error !"));
    return why;
}

// The counterpart of CommandButton_MouseMove: a move over the screen itself empties the box that a
// move over a command fills.
void Form3::mouseMoveEvent(QMouseEvent*) {
    lblDescription->clear();
}

// index goes straight into kHoverTexts, so it must be a CommandIndex, 0 to 3.
void Form3::CommandButton_MouseMove(int index) {
    lblDescription->setText(kCrLf + kHoverTexts[index]);
}

void Form3::CommandButton_GotFocus(int index) {
    // A keyboard user reads what the pointer would show.
    CommandButton_MouseMove(index);
}

// A spontaneous show comes from the window system, as when a minimised window is restored, and
// leaves the focus where it was.
void Form3::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // The menu starts on its first command; back from a screen, a keyboard user is where they left,
    // on the command that opened it.
    if (!event->spontaneous()) {
        // returnTo_ starts at 0, so the first show focuses Search; after View it is 1. The
        // constructor has filled commands_ by then.
        commands_[std::size_t(returnTo_)]->setFocus(Qt::OtherFocusReason);
    }
}

void Form3::keyPressEvent(QKeyEvent* event) {
    // The commands stand in a column: the arrows move along it as Tab does.
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            focusNextPrevChild(false);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            focusNextPrevChild(true);
            break;
        default:
            // Other keys must still reach the base class, or its own key handling would be lost.
            Screen::keyPressEvent(event);
            break;
    }
}

// returnTo_ is set before the other screen opens, because that screen's way back shows this one
// again and showEvent then reads it.
void Form3::CommandButton_Click(int index) {
    switch (index) {
        case kSearch:
            returnTo_ = index;
            hide();
            showSearchScreen_();
            break;
        case kView:
            returnTo_ = index;
            hide();
            showReaderScreen_();
            break;
        case kAbout:
            // The menu stays visible behind the box, so returnTo_ keeps its value: About after
            // View leaves it at 1.
            showAbout();
            break;
        case kQuit:
            // The callback given by Program destroys this screen and ends the program, so nothing
            // placed after this call would run.
            quitProgram_();
            break;
        default:
            break;
    }
}

void Form3::showAbout() {
    hooks::current().messageBox(
        u"Search and View any Surat or Ayat in the Holy Quran. " + kCrLf + u"Developed by : " +
            credits::kDeveloperName + kCrLf + u"Date Completed : Nov 04, 2007" + kCrLf +
            u"Company Name : " + credits::kCompanyName + kCrLf + u"Company Web : " +
            credits::kCompanyWeb + kCrLf + u"Email ID : " + credits::kEmail + kCrLf +
            u"Personal Web : " + credits::kPersonalWeb,
        Icon::Information, QStringLiteral("About This Software !"));
}

}  // namespace app
