// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsScreen.h"

#include "Look.h"
#include "Twips.h"
#include "data/Database.h"
#include "export/SaveResults.h"
#include "widgets/RichTextBox.h"

#include <utility>

namespace ui {

// Holds the results box, its Save dialog and the callbacks behind the shared commands. The
// constructor builds no controls, so buildResultsBox has to run before a Save command, which
// dereferences both the box and the dialog. runSharedCommand then compares an index with the three
// in commands_ and acts on the match. The base class is initialised first and takes a copy of
// quitProgram, so moving it into the member afterwards leaves both with a callback.
ResultsScreen::ResultsScreen(const data::Database& database, std::function<void()> gotoMainScreen,
                             std::function<void()> quitProgram,
                             const platform::PrivateFolder& backups, CommandIndexes commands,
                             QWidget* parent)
    : widgets::Screen(quitProgram, parent),
      database_(database),
      gotoMainScreen_(std::move(gotoMainScreen)),
      quitProgram_(std::move(quitProgram)),
      backups_(backups),
      commands_(commands) {}

void ResultsScreen::buildResultsBox(int left, int top, int width, int height) {
    txtResults = new widgets::RichTextBox(this);
    txtResults->setObjectName(QStringLiteral("txtResults"));
    txtResults->setFont(look::resultsFont(9.75));
    look::nameScrollingBox(txtResults, QStringLiteral("Results"));
    QPalette palette = txtResults->palette();
    palette.setColor(QPalette::Base, look::kResultsBackground);
    palette.setColor(QPalette::Text, Qt::black);
    txtResults->setPalette(palette);
    placeTwips(txtResults, left, top, width, height);
    DialogBox = exporting::makeSaveDialog(this);
}

// An index that matches none of the three falls through without effect.
void ResultsScreen::runSharedCommand(int index) {
    if (index == commands_.save) {
        exporting::SaveResults(*txtResults, *DialogBox, database_.encoding(), backups_);
    } else if (index == commands_.gotoMainScreen) {
        hide();
        gotoMainScreen_();
    } else if (index == commands_.exit) {
        quitProgram_();
    }
}

}  // namespace ui
