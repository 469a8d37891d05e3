// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arguments.h"

#include "text/TerminalText.h"
#include "text/Utf8.h"

#include <array>

namespace cli {

namespace {

// Turns the words after the program's name into an Arguments value, or into the first error met. A
// table ties each option's name to the member it sets, a flag or an optional text, and read walks
// the words once from left to right, storing through that member pointer. The words of the two
// database options are also kept as bytes, while any other option sets more, which tells the
// caller that the request is not for the screens alone.
struct Option {
    QByteArrayView name;  // with its dashes
    bool Arguments::*flag = nullptr;
    std::optional<QString> Arguments::*value = nullptr;
    QStringView needs = {};  // what a missing value is said to be
};

// The size must match the entries: too small does not compile, too large leaves entries with an
// empty name.
const std::array<Option, 17> kOptions{{
    {"-h", &Arguments::help},
    {"--help", &Arguments::help},
    {"-v", &Arguments::version},
    {"--version", &Arguments::version},
    {"--case-sensitive", &Arguments::caseSensitive},
    {"--word", &Arguments::word},
    {"--count", &Arguments::count},
    {"--json", &Arguments::json},
    {"--as-saved", &Arguments::asSaved},
    {"--surats", &Arguments::surats},
    {"--translations", &Arguments::translations},
    {"--search", nullptr, &Arguments::search, u"a text"},
    {"--surat", nullptr, &Arguments::surat, u"a surat"},
    {"--database", nullptr, &Arguments::database, u"a file"},
    {"--translation", nullptr, &Arguments::translation, u"a code"},
    {"--color", nullptr, &Arguments::color},
    // Read apart, since it may be given again: its entry names it for the lookup alone.
    {"--show", nullptr, nullptr, u"a surat or a list of verses"},
}};

const Option* optionNamed(QByteArrayView name) {
    for (const Option& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

Arguments::Error error(const QString& line, bool usage = false) {
    return {line, usage};
}

}  // namespace

std::variant<Arguments, Arguments::Error> Arguments::read(const QByteArrayList& words) {
    Arguments arguments;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QByteArray& word = words[at];
        // Only a word with two dashes is split, at its first "=": "--search=a=b" gives the value
        // "a=b", while "-h=x" is looked up whole and is unknown.
        const qsizetype equals = word.startsWith("--") ? word.indexOf('=') : -1;
        const QByteArrayView name = QByteArrayView(word).first(equals < 0 ? word.size() : equals);
        // This command takes no operands: a word that is no option, or one after "--", is an error.
        if (word == "--" && at + 1 == words.size()) {
            continue;
        }
        if (word == "--" || word == "-" || !word.startsWith('-')) {
            return error(u"unexpected argument " +
                             text::quotedForTerminal(word == "--" ? words[at + 1] : word),
                         true);
        }
        const Option* option = optionNamed(name);
        if (option == nullptr) {
            return error(u"unknown option " + text::quotedForTerminal(word), true);
        }
        const QString optionName = QString::fromLatin1(option->name);
        if (option->flag != nullptr) {
            if (equals >= 0) {
                return error(optionName + u" takes no value");
            }
            arguments.*(option->flag) = true;
            arguments.more = true;
            continue;
        }
        std::optional<QString> value;
        if (equals >= 0) {
            value = text::decodeUtf8(word.sliced(equals + 1));
        } else if (option->value == &Arguments::color) {
            value = QStringLiteral("auto");
        } else if (at + 1 < words.size()) {
            // The next word is the value even when it starts with a dash: "--search --word"
            // searches for "--word". Moving at on keeps the loop from reading it again.
            value = text::decodeUtf8(words[++at]);
        } else {
            return error(optionName + u" needs " + option->needs);
        }
        // --show has neither member pointer, so it must leave here, before the null one would be
        // followed.
        if (option->value == nullptr) {
            arguments.show.append(*value);
            arguments.more = true;
            continue;
        }
        std::optional<QString>& slot = arguments.*(option->value);
        if (slot) {
            return error(optionName + u" is given more than once");
        }
        slot = value;
        if (option->value == &Arguments::database || option->value == &Arguments::translation) {
            // With a separate value, at already stands on it: "--database x" keeps two words,
            // "--database=x" one.
            arguments.databaseWords.append(word);
            if (equals < 0) {
                arguments.databaseWords.append(words[at]);
            }
        } else {
            arguments.more = true;
        }
    }
    return arguments;
}

}  // namespace cli
