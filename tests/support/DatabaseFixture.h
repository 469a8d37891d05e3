// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// What every screen fixture stands on: a database written into a temporary folder of the test's
// own, which the fixture's database names, and the surat names filled as start-up fills them.
class DatabaseFixture {
public:
    explicit DatabaseFixture(const QByteArray& databaseBytes = {});

    // What the screens read: the fixture file unless pointed elsewhere.
    [[nodiscard]] const data::Database& database() const { return database_; }
    // Points the database at path instead of the fixture file.
    void useDatabase(const QString& path);
    // Where the program then finds its database: "file" (the fixture), "missing" (a path with
    // nothing there) or "folder" (a folder in its place).
    void placeDatabase(const QString& place);
    [[nodiscard]] QString folder() const { return dir_.path(); }
    // The fixture file.
    [[nodiscard]] QString databasePath() const;

private:
    QTemporaryDir dir_;
    data::Database database_{QString()};
};

}  // namespace testsupport
