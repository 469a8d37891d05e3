// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <QString>

namespace platform {

// The folder for what the program keeps of its own outside its folder (the single-copy lock, save
// backups), held open for as long as this lives: the lock and every backup are made relative to it,
// never by path again. Never a shared folder, since another user could plant a link, a pipe or a
// lock of their own there, or swap the folder between a check and its use.
class PrivateFolder {
public:
    // None: the program runs without a lock and keeps no backups.
    PrivateFolder() = default;
    PrivateFolder(PrivateFolder&&) noexcept = default;
    PrivateFolder& operator=(PrivateFolder&&) noexcept = default;
    Q_DISABLE_COPY(PrivateFolder)

    // "mirvane" below the runtime folder, otherwise ".cache/mirvane" below home. The runtime folder
    // is taken only as Qt would take it: a folder itself (not a link), this user's, mode 0700. Home
    // is opened as the system names it, links and all, and taken only when it is this user's and
    // nobody else may write it. Below either, each folder is reached one step at a time, made with
    // mode 0700 when missing, and taken only when it is this user's and nobody else may write it;
    // a link on the way is followed only when it is the user's own. None when neither will do.
    [[nodiscard]] static PrivateFolder choose(const QString& runtime, const QString& home);
    // For this process: $XDG_RUNTIME_DIR, and $HOME when it names a folder of this user's, else
    // the home folder of its user id as the password database gives it ($HOME may still be the
    // caller's after su or sudo).
    [[nodiscard]] static PrivateFolder ofUser();
    // Called before Qt starts, so that Qt neither makes nor uses a folder that was not checked (it
    // makes the one $XDG_RUNTIME_DIR names when that is missing, and one below $TMPDIR when the
    // variable is unset): keeps $XDG_RUNTIME_DIR when choose() would take it as the runtime
    // folder; otherwise says so, if it was set, and puts the program's own folder below home in
    // its place (which ofUser() then takes as the home one), or leaves it unset when there is none
    // or it may not be made (mayMakeOwn false: a program that only refuses to start writes
    // nothing).
    static void checkRuntimeFolderForQt(bool mayMakeOwn);
    // The folder at path as it stands, unchecked: for one the caller made itself. None when path is
    // empty or no folder.
    [[nodiscard]] static PrivateFolder at(const QString& path);

    [[nodiscard]] bool exists() const { return folder_.isOpen(); }
    // Only when exists(): for the *at calls.
    [[nodiscard]] int descriptor() const { return folder_.get(); }
    // Where it was found, for messages.
    [[nodiscard]] const QString& path() const { return path_; }

private:
    PrivateFolder(FileDescriptor folder, QString path);

    FileDescriptor folder_;
    QString path_;
};

}  // namespace platform
