// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveResults.h"

#include "platform/CommonDialog.h"
#include "platform/Hooks.h"
#include "platform/RuntimeError.h"
#include "platform/Text.h"
#include "platform/widgets/RichTextBox.h"
#include "save/TextFileWriter.h"

#include <new>

namespace exporting {

using platform::Icon;
using platform::text::kQuote;

// Builds the dialog and runs a save from start to end: check the text, ask for a name, write, then
// report. Nothing to save gets a message, while an empty file name ends the save silently. Once
// writing is tried, a box tells either the failure with its reason or the success.
platform::CommonDialog* makeSaveDialog(QObject* parent) {
    auto* dialog =
        new platform::CommonDialog(QStringLiteral("Enter a file name to store the results in it :"),
                                   QStringLiteral("Text Files|*.txt"), parent);
    dialog->setObjectName(QStringLiteral("DialogBox"));
    return dialog;
}

void SaveResults(const platform::widgets::RichTextBox& results, platform::CommonDialog& dialog,
                 platform::Encoding encoding, const platform::PrivateFolder& backups) {
    // Trimming serves only this test; the text is written untrimmed.
    if (platform::text::trim(results.text()).isEmpty()) {
        platform::hooks().messageBox(
            QStringLiteral("There is nothing in the results box to save !"), Icon::Information,
            QStringLiteral("Mirvane"));
        return;
    }
    // Emptied so that a name left from an earlier save cannot pass for a new choice.
    dialog.setFileName(QString());
    dialog.showSave();
    QString path = platform::text::trim(dialog.fileName());
    if (path.isEmpty()) {
        return;
    }
    // The ending is compared in lower case: "notes.TXT" stays as it is, "notes" becomes
    // "notes.txt" and "notes.doc" becomes "notes.doc.txt".
    if (platform::text::lower(platform::text::right(path, 4).toString()) != u".txt") {
        path += u".txt";
    }
    // The file is written on its own, not under file number 1, so a lookup that holds the
    // database open never makes a save fail; and a failure is told, never taken for success.
    QString failure;
    // Only these two kinds of exception become a message; others pass to the caller.
    try {
        save::printLineToFile(path, results.text(), encoding,
                              [&]() -> const platform::PrivateFolder& { return backups; });
    } catch (const platform::RuntimeError& error) {
        failure = error.reason();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("there is not enough memory");
    }
    // An empty failure stands for success, so a handler added above must put some text in it.
    if (!failure.isEmpty()) {
        platform::hooks().messageBox(QStringLiteral("Sorry ! The result could not be saved to ") +
                                         kQuote + path + kQuote + u" !" + platform::text::kCrLf +
                                         failure,
                                     Icon::Critical, QStringLiteral("Error !"));
        // Leaves here so that the success box cannot follow the failure.
        return;
    }
    platform::hooks().messageBox(
        QStringLiteral("The result has been saved successfully to ") + kQuote + path + kQuote,
        Icon::Information, QStringLiteral("Result Saved !"));
}

}  // namespace exporting
