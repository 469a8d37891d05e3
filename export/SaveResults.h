// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Encoding.h"

class QObject;

namespace hooks {
class CommonDialog;
}  // namespace hooks
namespace platform {
class PrivateFolder;
}  // namespace platform
namespace widgets {
class RichTextBox;
}

namespace exporting {

// A screen's Save dialog, titled and filtered the same on every screen; owned by parent.
[[nodiscard]] hooks::CommonDialog* makeSaveDialog(QObject* parent);

// Writes what results shows, plus one CR LF, in encoding (the database's), to a .txt file the user
// names in dialog. The old text of a file that must be written over in place is kept in backups
// meanwhile; with none, such a file is left as it was and the save fails.
void SaveResults(const widgets::RichTextBox& results, hooks::CommonDialog& dialog,
                 text::Encoding encoding, const platform::PrivateFolder& backups);

}  // namespace exporting
