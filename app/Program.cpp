// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "Form3.h"
#include "MakerCredits.h"
#include "hooks/Hooks.h"
#include "platform/ErrorLine.h"
#include "platform/ExecutableFolder.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "text/Text.h"
#include "ui/accessibility/AccessibleFactory.h"

namespace app {

namespace {

constexpr int kRefused = 1;

}  // namespace

Program::Program(hooks::Hooks& given, std::optional<data::Database> database)
    : previousHooks_(hooks::install(&given)), database_(std::move(database)) {}

Program::~Program() {
    unloadScreens();
    hooks::install(previousHooks_);
}

void Program::start() {
    // Without its own folder the program knows no database: a missing one, told in one line.
    if (!database_) {
        hooks::endProgram(kRefused, platform::errorLine(platform::executableFolderUnknown()));
    }
    // Before any screen exists, so that assistive technology never sees one through Qt's view.
    ui::accessibility::installAccessibleFactory();
    form3_ = std::make_unique<Form3>([this] { form1_->showScreen(); },
                                     [this] { form2_->showScreen(); }, [this] { QuitProgram(); });
    const Form3::Start start = form3_->load(
        *database_, {
                        // The private folder is first opened (and made) here, after the presence
                        // test: a program that finds no database writes nothing.
                        .anotherCopyRunning =
                            [this] {
                                return instanceLock_.heldByAnother(hooks::current().privateFolder(),
                                                                   database_->path());
                            },
                        .loadOtherScreens = [this] { loadOtherScreens(); },
                    });
    if (start != Form3::Start::Started) {
        form3_.reset();
        // The box is gone once dismissed; a launcher or a script learns from the status and the
        // line what went wrong and where the database was looked for.
        hooks::endProgram(kRefused,
                          platform::errorLine(start == Form3::Start::DatabaseMissing
                                                  ? database_->missing()
                                                  : QStringLiteral("another copy of the program "
                                                                   "is already running")));
    }
    form3_->showScreen();
}

void Program::loadOtherScreens() {
    // The lock's folder keeps the saves' backups too.
    const platform::PrivateFolder& backups = hooks::current().privateFolder();
    form1_ = std::make_unique<search::screen::Form1>(
        *database_, [this] { showMainMenu(); }, [this] { QuitProgram(); }, backups);
    form1_->load();
    form2_ = std::make_unique<reader::screen::Form2>(
        *database_, [this] { showMainMenu(); }, [this] { QuitProgram(); }, backups);
    form2_->load();
}

void Program::showMainMenu() {
    form3_->showScreen();
}

void Program::QuitProgram() {
    using text::kQuote;
    hooks::current().messageBox(QStringLiteral("Thanks for using ") + kQuote + u"Mirvane" + kQuote +
                                    u" by " + credits::kDeveloperName + u"." + text::kCrLf +
                                    u"Don't forget mailing me ur feedbacks.",
                                hooks::Icon::Information, QStringLiteral("Mirvane."));
    unloadScreens();
    hooks::endProgram();
}

void Program::unloadScreens() {
    form1_.reset();
    form2_.reset();
    form3_.reset();
}

}  // namespace app
