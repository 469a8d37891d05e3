// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "Form3.h"
#include "MakerCredits.h"
#include "data/Module1.h"
#include "platform/ExecutableFolder.h"
#include "platform/Hooks.h"
#include "platform/Text.h"
#include "reader/Form2.h"
#include "search/Form1.h"

namespace app {

namespace {

constexpr int kRefused = 1;

}  // namespace

Program::Program(platform::Hooks& hooks)
    : previousHooks_(platform::setHooks(&hooks)), privateFolder_(hooks.privateFolder()) {}

Program::~Program() {
    unloadScreens();
    platform::setHooks(previousHooks_);
}

void Program::start() {
    // Without its own folder the program knows no database: a missing one, told in one line.
    if (platform::hooks().applicationFolder().isEmpty()) {
        platform::endProgram(kRefused, u"mirvane: " + platform::executableFolderUnknown());
    }
    form3_ = std::make_unique<Form3>([this] { form1_->showScreen(); },
                                     [this] { form2_->showScreen(); }, [this] { QuitProgram(); });
    const Form3::Start start = form3_->load({
        .anotherCopyRunning = [this] { return instanceLock_.heldByAnother(privateFolder_); },
        .loadOtherScreens = [this] { loadOtherScreens(); },
    });
    if (start != Form3::Start::Started) {
        form3_.reset();
        // The box is gone once dismissed; a launcher or a script learns from the status and the
        // line what went wrong and where the database was looked for.
        platform::endProgram(kRefused, start == Form3::Start::DatabaseMissing
                                           ? u"mirvane: " + Module1::DatabaseMissing()
                                           : QStringLiteral("mirvane: another copy of the program "
                                                            "is already running"));
    }
    form3_->showScreen();
}

void Program::loadOtherScreens() {
    form1_ = std::make_unique<search::Form1>([this] { showMainMenu(); }, [this] { QuitProgram(); },
                                             privateFolder_);
    form1_->load();
    form2_ = std::make_unique<reader::Form2>([this] { showMainMenu(); }, [this] { QuitProgram(); },
                                             privateFolder_);
    form2_->load();
}

void Program::showMainMenu() {
    form3_->showScreen();
}

void Program::QuitProgram() {
    using platform::text::kQuote;
    platform::hooks().messageBox(QStringLiteral("Thanks for using ") + kQuote + u"Mirvane" +
                                     kQuote + u" by " + credits::kDeveloperName + u"." +
                                     platform::text::kCrLf +
                                     u"Don't forget mailing me ur feedbacks.",
                                 platform::Icon::Information, QStringLiteral("Mirvane."));
    unloadScreens();
    platform::endProgram();
}

void Program::unloadScreens() {
    form1_.reset();
    form2_.reset();
    form3_.reset();
}

}  // namespace app
