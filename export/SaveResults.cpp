// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveResults.h"

#include "hooks/CommonDialog.h"
#include "hooks/Hooks.h"
#include "platform/RuntimeError.h"
#include "save/TextFileWriter.h"
#include "text/Text.h"
#include "widgets/RichTextBox.h"

#include <new>

namespace exporting {

using hooks::Icon;
using text::kQuote;

// Saves the text of a results box to a file the user picks and tells the outcome in a message box.
// SaveResults expects a dialog such as makeSaveDialog builds: it clears the dialog's name, shows
// it and reads the name back. An empty box is refused before the dialog opens, and a cancelled
// dialog ends the save without a message.
hooks::CommonDialog* makeSaveDialog(QObject* parent) {
    auto* dialog =
        new hooks::CommonDialog(QStringLiteral("Enter a file name to store the results in it :"),
                                QStringLiteral("Text Files|*.txt"), parent);
    dialog->setObjectName(QStringLiteral("DialogBox"));
    return dialog;
}

void SaveResults(const widgets::RichTextBox& results, hooks::CommonDialog& dialog,
                 text::Encoding encoding, const platform::PrivateFolder& backups) {
    // Trimming serves this test alone; the text is written with its outer spaces kept.
    if (text::trim(results.text()).isEmpty()) {
        hooks::current().messageBox(QStringLiteral("There is nothing in the results box to save !"),
                                    Icon::Information, QStringLiteral("Mirvane"));
        return;
    }
    // showSave leaves the name alone on cancel, so without this reset a cancelled dialog would
    // save to the path chosen last time.
    dialog.setFileName(QString());
    dialog.showSave();
    QString path = text::trim(dialog.fileName());
    if (path.isEmpty()) {
        return;
    }
    // The ending is compared without regard to case: "A.TXT" stays as it is, while "notes.doc"
    // becomes "notes.doc.txt".
    if (text::lower(text::right(path, 4).toString()) != u".txt") {
        path += u".txt";
    }
    // The file is written on its own, not under file number 1, so a lookup that holds the
    // database open never makes a save fail; and a failure is told, never taken for success.
    QString failure;
    try {
        save::printLineToFile(path, results.text(), encoding,
                              [&]() -> const platform::PrivateFolder& { return backups; });
    } catch (const platform::RuntimeError& error) {
        failure = error.reason();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("there is not enough memory");
    }
    if (!failure.isEmpty()) {
        hooks::current().messageBox(QStringLiteral("Sorry ! The result could not be saved to ") +
                                        kQuote + path + kQuote + u" !" + text::kCrLf + failure,
                                    Icon::Critical, QStringLiteral("Error !"));
        return;
    }
    hooks::current().messageBox(
        QStringLiteral("The result has been saved successfully to ") + kQuote + path + kQuote,
        Icon::Information, QStringLiteral("Result Saved !"));
}

}  // namespace exporting
