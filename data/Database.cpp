// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include "Module1.h"
#include "platform/ByteOrderMark.h"

#include <QFileInfo>

#include <utility>

namespace data {

Database::Database(QString path)
    : path_(std::move(path)),
      encoding_(platform::startsWithUtf8Mark(path_) ? platform::Encoding::Utf8
                                                    : platform::Encoding::Windows1252) {}

std::optional<Database> Database::besideProgram(const QString& programFolder) {
    if (programFolder.isEmpty()) {
        return std::nullopt;
    }
    return Database(Module1::DatabasePath(programFolder));
}

bool Database::present() const {
    const QFileInfo info(path_);
    return info.isFile() && !info.isHidden();
}

QString Database::missing() const {
    return u"the database " + path_ + u" is missing";
}

}  // namespace data
