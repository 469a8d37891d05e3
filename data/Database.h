// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Encoding.h"

#include <QString>

#include <optional>

namespace data {

// The database a program reads, chosen once when it starts: where it lies, how its bytes are read
// and whether the user named it. Every scan, save and printed line of the run takes it from here.
class Database {
public:
    // The database at path. How its bytes are read is decided here, once: UTF-8 when the file
    // starts with UTF-8's byte-order mark, Windows-1252 otherwise. named: the user chose it on the
    // command line (--database or --translation), so messages give its path as typed, quoted.
    explicit Database(QString path, bool named = false);

    // The database both programs read: quran.txt in the program's own folder. None when that
    // folder is unknown (empty).
    [[nodiscard]] static std::optional<Database> besideProgram(const QString& programFolder);

    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] text::Encoding encoding() const { return encoding_; }
    [[nodiscard]] bool named() const { return named_; }

    // The presence test: an ordinary file stands at the path (not a folder, pipe, device or, for
    // the default one, hidden file). Whether it can be read is for the scans to find.
    [[nodiscard]] bool present() const { return !refusal(); }
    // Why the presence test fails, as the line on standard error says it (DatabaseMessages):
    // missing, or not a regular file. None when it passes.
    [[nodiscard]] std::optional<QString> refusal() const;
    // The line for a database that is missing.
    [[nodiscard]] QString missing() const;

private:
    QString path_;
    text::Encoding encoding_;
    bool named_;
};

}  // namespace data
