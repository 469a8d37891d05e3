// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaledDatabases.h"

#include "Fixture.h"

#include <QFileInfo>

#include <stdexcept>

namespace bench {

ScaledDatabases::ScaledDatabases(const QString& realPath, std::span<const int> scales)
    : realPath_(realPath) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // Whatever follows the last "#" forms no record; repeating it would glue it to the next copy.
    QByteArray records = testsupport::readFile(realPath);
    records.truncate(records.lastIndexOf('#') + 1);
    if (records.isEmpty()) {
        throw std::runtime_error("no record to read in " + realPath.toStdString());
    }
    // A UTF-8 file's byte-order mark stands once, at the start, not at the start of each copy.
    const QByteArray mark = records.startsWith("\xEF\xBB\xBF") ? records.first(3) : QByteArray();
    records.remove(0, mark.size());
    for (const int scale : scales) {
        paths_.insert(
            scale, testsupport::writeFile(dir_.filePath(QStringLiteral("quran-x%1.txt").arg(scale)),
                                          mark + records.repeated(scale)));
    }
}

qint64 ScaledDatabases::size(int scale) const {
    return QFileInfo(path(scale)).size();
}

}  // namespace bench
