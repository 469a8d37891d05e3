#pragma once

namespace platform {
class CommonDialog;
class RichTextBox;
}  // namespace platform

namespace exporting {

// Writes what results shows, plus one CR LF, to a .txt file the user names in dialog.
void SaveResults(const platform::RichTextBox& results, platform::CommonDialog& dialog);

}  // namespace exporting
