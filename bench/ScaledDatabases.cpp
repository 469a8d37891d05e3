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
    for (const int scale : scales) {
        paths_.insert(
            scale, testsupport::writeFile(dir_.filePath(QStringLiteral("quran-x%1.txt").arg(scale)),
                                          records.repeated(scale)));
    }
}

qint64 ScaledDatabases::size(int scale) const {
    return QFileInfo(path(scale)).size();
}

}  // namespace bench
