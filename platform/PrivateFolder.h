// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The folder for what the program keeps of its own outside its folder (the single-copy lock, save
// backups): never a shared folder, since another user could plant a link, a pipe or a lock of their
// own there. It is "mirvane" in the runtime folder when that is a real folder of this user's that
// only they may enter (mode 0700), otherwise "mirvane" in the cache folder of home. The folder is
// made with mode 0700 when missing and used only when it is a real folder (not a link) of this
// user's that nobody else may write. An empty text when neither will do.
[[nodiscard]] QString choosePrivateFolder(const QString& runtime, const QString& home);

// For this process: $XDG_RUNTIME_DIR and the home folder of its user id as the password database
// gives it ($HOME may still be the caller's after su or sudo).
[[nodiscard]] QString userPrivateFolder();

}  // namespace platform
