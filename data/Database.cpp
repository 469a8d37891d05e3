// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include "DatabaseMessages.h"
#include "Module1.h"
#include "platform/ByteOrderMark.h"

#include <QFileInfo>

#include <utility>

namespace data {

Database::Database(QString path, bool named)
    : path_(std::move(path)),
      encoding_(platform::startsWithUtf8Mark(path_) ? text::Encoding::Utf8
                                                    : text::Encoding::Windows1252),
      named_(named) {}

std::optional<Database> Database::besideProgram(const QString& programFolder) {
    if (programFolder.isEmpty()) {
        return std::nullopt;
    }
    return Database(Module1::DatabasePath(programFolder));
}

std::optional<QString> Database::refusal() const {
    const QFileInfo info(path_);
    if (!info.exists() || (!named_ && info.isHidden())) {
        return missing();
    }
    if (!info.isFile()) {
        return DatabaseMessages::notRegularFile(path_, named_);
    }
    return std::nullopt;
}

QString Database::missing() const {
    return DatabaseMessages::missing(path_, named_);
}

}  // namespace data
