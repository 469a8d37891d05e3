// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include "DatabaseMessages.h"
#include "Module1.h"
#include "platform/ByteOrderMark.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

#include <utility>

namespace data {

// Fixes a database's path and encoding at construction, while refusal() looks at the file afresh
// on every call, so present() can change its answer during a run. The encoding is read through
// path_, because the parameter has been moved from by then; path_ must therefore stay declared
// before encoding_.
Database::Database(QString path, bool named)
    : path_(std::move(path)),
      encoding_(platform::startsWithUtf8Mark(path_) ? text::Encoding::Utf8
                                                    : text::Encoding::Windows1252),
      named_(named) {}

std::optional<Database> Database::besideProgram(const QString& programFolder) {
    if (programFolder.isEmpty()) {
        return std::nullopt;
    }
    // The database is left unnamed, so messages give its path without quotes and refusal() applies
    // the test for a hidden file.
    return Database(Module1::DatabasePath(programFolder));
}

std::optional<QString> Database::refusal() const {
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) != 0) {
        // Only a file that is not there is missing; one behind a folder that may not be searched
        // is there for someone else.
        const int error = errno;
        // The message is built from the copy of errno, since the calls in between may change errno
        // itself. Errors other than EACCES, such as ENOENT, count as missing.
        return error == EACCES ? DatabaseMessages::notReachable(
                                     path_, named_, QString::fromLocal8Bit(std::strerror(error)))
                               : missing();
    }
    // A file the user named may be hidden; the default one then counts as missing.
    if (!named_ && QFileInfo(path_).isHidden()) {
        return missing();
    }
    if (!S_ISREG(st.st_mode)) {
        return DatabaseMessages::notRegularFile(path_, named_);
    }
    return std::nullopt;
}

QString Database::missing() const {
    return DatabaseMessages::missing(path_, named_);
}

}  // namespace data
