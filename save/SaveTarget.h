// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace platform {

// Where a save really goes: links are followed to the file they point to, and that file's folder
// is held open, so the later steps work on it by name even should a folder on the path be swapped.
// An existing file is held open too, and never followed, waited on or opened as a terminal.
class SaveTarget {
public:
    // Throws RuntimeError when path names a folder, a pipe, a socket or a block device, or cannot
    // be reached.
    explicit SaveTarget(const QString& path);

    [[nodiscard]] int folder() const { return folder_.get(); }
    [[nodiscard]] const QByteArray& name() const { return name_; }
    [[nodiscard]] bool exists() const { return file_.isOpen(); }
    // Only when exists().
    [[nodiscard]] const FileDescriptor& file() const { return file_; }
    [[nodiscard]] const struct stat& status() const { return status_; }
    [[nodiscard]] bool isDevice() const { return exists() && S_ISCHR(status_.st_mode); }
    // Why the existing file cannot be both read and written through file(), or 0 when it can.
    [[nodiscard]] int rewriteError() const { return rewriteError_; }
    // Why it cannot be written through file(), or 0 when it can.
    [[nodiscard]] int writeError() const;

private:
    void open();

    FileDescriptor folder_;
    QByteArray name_;
    FileDescriptor file_;
    struct stat status_ {};
    int access_ = 0;
    int rewriteError_ = 0;
};

}  // namespace platform
