// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <QString>

namespace platform {

class PrivateFolder;

// The per-user "another copy is running" lock, one for each database: advisory locks on bytes of
// "mirvane.lock" in the user's private folder, chosen by the database's canonical path and by its
// device and inode, so two windows may read two databases while a second window on the same one is
// refused, whatever path or link names it and after it was rewritten by rename. The system drops
// the lock when its holder ends in any way, so a copy that crashed or was killed leaves no false
// "running" behind, and two copies started together cannot both take it. Copies given different
// private folders (another runtime folder, or none and another home) are different sessions.
class InstanceLock {
public:
    // The lock's name in the private folder.
    static constexpr char kFileName[] = "mirvane.lock";

    InstanceLock() = default;
    Q_DISABLE_COPY_MOVE(InstanceLock)

    // True only when another copy really holds the lock in folder. Otherwise this object now holds
    // it until destroyed, or, when no lock can be taken or checked there (no folder, or anything
    // but a regular file of this user's in the lock's place), holds nothing and lets the program
    // run. Whatever stands in the lock's place is never followed, waited on or written. The
    // database at databasePath is opened without blocking to learn its identity; one that cannot be
    // is known by its path alone, and an empty path shares a lock of its own.
    [[nodiscard]] bool heldByAnother(const PrivateFolder& folder, const QString& databasePath = {});

private:
    FileDescriptor lock_;
};

}  // namespace platform
