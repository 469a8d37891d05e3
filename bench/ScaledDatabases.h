// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <span>

namespace bench {

// The real database, and copies of it made of its records repeated a number of times (the scale),
// written at start to a folder that goes away with this object.
class ScaledDatabases {
public:
    // Throws std::runtime_error when the real database holds no record to read; a copy that cannot
    // be written ends the run.
    ScaledDatabases(const QString& realPath, std::span<const int> scales);

    [[nodiscard]] const QString& realPath() const { return realPath_; }
    [[nodiscard]] QString path(int scale) const { return paths_.value(scale); }
    [[nodiscard]] qint64 size(int scale) const;
    // A path in the same folder, for the files the benchmarks write.
    [[nodiscard]] QString scratchPath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString realPath_;
    QMap<int, QString> paths_;
};

}  // namespace bench
