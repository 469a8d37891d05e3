#include "ScaledDatabases.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace bench {

ScaledDatabases::ScaledDatabases(const QString& realPath, std::span<const int> scales)
    : realPath_(realPath) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    QFile real(realPath);
    if (!real.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + realPath.toStdString());
    }
    // Whatever follows the last "#" forms no record; repeating it would glue it to the next copy.
    QByteArray records = real.readAll();
    records.truncate(records.lastIndexOf('#') + 1);
    for (const int scale : scales) {
        const QString path = dir_.filePath(QStringLiteral("quran-x%1.txt").arg(scale));
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(records.repeated(scale)) < 0) {
            throw std::runtime_error("cannot write " + path.toStdString());
        }
        paths_.insert(scale, path);
    }
}

qint64 ScaledDatabases::size(int scale) const {
    return QFileInfo(path(scale)).size();
}

}  // namespace bench
