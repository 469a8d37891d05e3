// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace platform {
class CommonDialog;
class RichTextBox;
}  // namespace platform

namespace exporting {

// A screen's Save dialog, titled and filtered the same on every screen; owned by parent.
[[nodiscard]] platform::CommonDialog* makeSaveDialog(QObject* parent);

// Writes what results shows, plus one CR LF, to a .txt file the user names in dialog.
void SaveResults(const platform::RichTextBox& results, platform::CommonDialog& dialog);

}  // namespace exporting
