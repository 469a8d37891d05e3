// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderFixture.h"

#include "Fixture.h"
#include "data/Module1.h"

#include <QDir>

namespace readertest {

// Points the shared Module1::DatabasePath at a file in its own folder before load() runs, so one
// fixture replaces the path of the one before it.
ReaderFixture::ReaderFixture(const QByteArray& databaseBytes)
    : form([this] { ++gotoMainScreenRuns; },
           [this] {
               ++quitRuns;
               // quitProgram is empty unless a test sets it, and calling an empty std::function
               // throws.
               if (quitProgram) {
                   quitProgram();
               }
           },
           noBackups) {
    if (!dir_.isValid()) {
        qFatal("no temporary folder");
    }
    Module1::DatabasePath =
        testsupport::writeFile(dir_.filePath(QStringLiteral("quran.txt")), databaseBytes);
    Module1::FillSuratNames();
    form.load();
    form.show();
}

void ReaderFixture::useDatabase(const QString& path) {
    Module1::DatabasePath = path;
}

void ReaderFixture::placeDatabase(const QString& place) {
    // Any other word, "file" included, leaves the path as the constructor set it.
    if (place == u"missing") {
        useDatabase(folder() + u"/gone.txt");
    } else if (place == u"folder") {
        const QString path = folder() + u"/quran-folder";
        QDir().mkdir(path);
        useDatabase(path);
    }
}

}  // namespace readertest
