// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseFixture.h"

#include "Fixture.h"
#include "data/Module1.h"

#include <QDir>

namespace testsupport {

DatabaseFixture::DatabaseFixture(const QByteArray& databaseBytes) {
    if (!dir_.isValid()) {
        qFatal("no temporary folder");
    }
    // The file is written before the database is pointed at it, so even the default empty bytes
    // leave a real, empty file.
    useDatabase(writeFile(databasePath(), databaseBytes));
    Module1::FillSuratNames();
}

QString DatabaseFixture::databasePath() const {
    return dir_.filePath(QStringLiteral("quran.txt"));
}

void DatabaseFixture::useDatabase(const QString& path) {
    database_ = data::Database(path);
}

// A word other than these three leaves the database where it was.
void DatabaseFixture::placeDatabase(const QString& place) {
    if (place == u"file") {
        useDatabase(databasePath());
    } else if (place == u"missing") {
        useDatabase(folder() + u"/gone.txt");
    } else if (place == u"folder") {
        const QString path = folder() + u"/quran-folder";
        // The result is ignored, so asking for "folder" twice simply reuses the existing one.
        QDir().mkdir(path);
        useDatabase(path);
    }
}

}  // namespace testsupport
