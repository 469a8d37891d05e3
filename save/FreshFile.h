// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileDescriptor.h"

#include <QByteArray>

#include <sys/types.h>

namespace save {

// A file of a fresh short name (prefix, then six random letters and digits) made in an open
// folder, open for reading and writing; removed when this goes unless kept or renamed. The name
// stays short whatever the name it will replace, so it never meets the file system's limit.
class FreshFile {
public:
    // folder must stay open while this lives. mode is reduced by the umask, as for any new file.
    // Throws platform::RuntimeError when no file can be made there.
    FreshFile(int folder, const QByteArray& prefix, mode_t mode);
    ~FreshFile();
    Q_DISABLE_COPY_MOVE(FreshFile)

    [[nodiscard]] const platform::FileDescriptor& file() const { return file_; }
    [[nodiscard]] const QByteArray& name() const { return name_; }
    // Leaves the file where it is.
    void keep() { kept_ = true; }
    // Renames the file to name in the same folder, replacing what is there; 0, or the error.
    [[nodiscard]] int renameTo(const QByteArray& name);

private:
    int folder_;
    QByteArray name_;
    platform::FileDescriptor file_;
    bool kept_ = false;
};

}  // namespace save
