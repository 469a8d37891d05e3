// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseChoice.h"

#include "Translations.h"
#include "platform/ExecutableFolder.h"
#include "text/TerminalText.h"

namespace data {

// Settles the choice in order: two options given together are refused, then a named file wins,
// then a translation's code is looked up, and quran.txt is the fallback. The program folder is
// tested only after the named file, so --database works even when that folder is unknown. No test
// is made here that the chosen file exists.
std::variant<Database, QString> DatabaseChoice::choose(
    const std::optional<QString>& databaseFile, const std::optional<QString>& translationCode,
    const QString& programFolder) {
    if (databaseFile && translationCode) {
        return QStringLiteral("--database and --translation exclude one another");
    }
    if (databaseFile) {
        return Database(*databaseFile, true);
    }
    if (programFolder.isEmpty()) {
        return platform::executableFolderUnknown();
    }
    if (!translationCode) {
        // The dereference relies on the test for an empty folder above, the one case in which
        // besideProgram() returns none.
        return *Database::besideProgram(programFolder);
    }
    std::variant<Translations, QString> index = Translations::read(programFolder);
    if (const QString* error = std::get_if<QString>(&index)) {
        return *error;
    }
    // The pointer leads into index, which has to live until the file name has been used.
    const Translation* text = std::get<Translations>(index).find(*translationCode);
    if (text == nullptr) {
        return u"no translation has the code " + text::quotedForTerminal(*translationCode) +
               u" (mirvane --translations lists them)";
    }
    // Counted as named, so messages quote this path too.
    return Database(programFolder + u'/' + text->file, true);
}

}  // namespace data
