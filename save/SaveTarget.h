// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace save {

// Where a save really goes. The path is walked one name at a time, and a link on the way is
// followed only where the kernel would follow it with its protection of shared folders on, whatever
// the machine's setting: a link in a folder that is sticky and writable by others is followed only
// when it belongs to the user or to that folder's owner. The last folder is held open, so the later
// steps work on it by name even should a folder on the path be swapped. An existing file is held
// open too; only a regular file or the null device is taken, so nothing a save writes can wait on
// a reader.
class SaveTarget {
public:
    // Throws platform::RuntimeError when the path cannot be reached, names a folder, a pipe, a
    // socket or a device other than the null device, or passes through a link that is not to be
    // followed.
    explicit SaveTarget(const QString& path);

    [[nodiscard]] int folder() const { return folder_.get(); }
    [[nodiscard]] const QByteArray& name() const { return name_; }
    [[nodiscard]] bool exists() const { return file_.isOpen(); }
    // Only when exists().
    [[nodiscard]] const platform::FileDescriptor& file() const { return file_; }
    [[nodiscard]] const struct stat& status() const { return status_; }
    [[nodiscard]] bool isDevice() const { return exists() && S_ISCHR(status_.st_mode); }
    // Why the existing file cannot be both read and written through file(), or 0 when it can.
    [[nodiscard]] int rewriteError() const { return rewriteError_; }
    // Why it cannot be written through file(), or 0 when it can.
    [[nodiscard]] int writeError() const;

private:
    void open();

    platform::FileDescriptor folder_;
    QByteArray name_;
    platform::FileDescriptor file_;
    struct stat status_ {};
    int access_ = 0;
    int rewriteError_ = 0;
};

}  // namespace save
