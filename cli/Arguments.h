// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace cli {

// The command line's options, read from its words. An option's value follows it as the next word
// or after "=" (--search=TEXT); --color takes one only after "=" and alone means auto. A flag given
// twice is as given once; an option with a value may be given once, but for --show, which adds its
// references each time.
struct Arguments {
    bool help = false;
    bool version = false;
    bool caseSensitive = false;
    bool word = false;
    bool count = false;
    bool json = false;
    bool asSaved = false;
    bool surats = false;
    bool translations = false;
    std::optional<QString> search;
    std::optional<QString> surat;
    std::optional<QString> color;
    std::optional<QString> database;
    std::optional<QString> translation;
    QStringList show;
    // The words of --database and --translation as they were given, for the window's program.
    QByteArrayList databaseWords;
    // Anything but --database and --translation was given.
    bool more = false;

    // Why the words are no command line: one line for standard error, and whether the usage
    // follows it (after a word that is no option at all).
    struct Error {
        QString line;
        bool usage = false;
    };

    // The words after the program's name, each read as UTF-8.
    [[nodiscard]] static std::variant<Arguments, Error> read(const QByteArrayList& words);
};

}  // namespace cli
