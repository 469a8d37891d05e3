// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Arguments.h"
#include "Console.h"
#include "HeadlessRequest.h"
#include "StandardOutput.h"
#include "SuratName.h"
#include "Usage.h"
#include "VersePrinter.h"
#include "VerseReference.h"
#include "data/Database.h"
#include "data/DatabaseChoice.h"
#include "data/Translations.h"
#include "platform/DisplayName.h"
#include "platform/ExecutableFolder.h"
#include "text/TerminalText.h"
#include "text/Text.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>

#include <functional>
#include <new>
#include <vector>

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// Carries out the command line and gives the process its exit status. runCommandLine gathers the
// raw words and runWords has them parsed, then picks a path: becoming the screens' program when
// nothing but database options was given, printing the help or the version, or running a headless
// request. runHeadless refuses options that do not go together before answer opens a database and
// calls the request back with it, so a refused command line costs no scan. A refusal is told on
// standard error where it is found, and its status is returned up the chain.
constexpr int kUsageError = 2;

int badArgument(const QString& line) {
    console::tell(line);
    return kUsageError;
}

// Colour as grep gives it: asked for, or left to auto and printing to a terminal that shows it.
bool colourWanted(const QString& when) {
    if (when == u"always") {
        return true;
    }
    // For auto, an unset or empty TERM counts as no colour, as does "dumb"; NO_COLOR counts only
    // when it holds something. "never" fails the first test below, and "always" has returned
    // already.
    const QByteArray term = qgetenv("TERM");
    return when == u"auto" && ::isatty(STDOUT_FILENO) == 1 && !term.isEmpty() && term != "dumb" &&
           qEnvironmentVariableIsEmpty("NO_COLOR");
}

using Request = std::function<int(const data::Database&)>;

// Runs request over the database the options choose, once the presence test has found it;
// otherwise tells why not.
int answer(const Arguments& arguments, const Request& request) {
    std::variant<data::Database, QString> chosen = data::DatabaseChoice::choose(
        arguments.database, arguments.translation, platform::executableFolder());
    if (const QString* why = std::get_if<QString>(&chosen)) {
        return badArgument(*why);
    }
    // The database is owned by chosen and ends with this call, so request must not keep the
    // reference.
    const data::Database& database = std::get<data::Database>(chosen);
    if (const std::optional<QString> refusal = database.refusal()) {
        return badArgument(*refusal);
    }
    return request(database);
}

struct Output {
    VersePrinter::Format format;
    VersePrinter::Terminal terminal;
};

// Checks the surat and the text before any database is opened. The caller must have seen that
// search is set, since it is read at once.
int runSearch(const Arguments& arguments, Output output) {
    HeadlessRequest::Search request{
        {*arguments.search, arguments.caseSensitive ? text::Compare::Binary : text::Compare::Text,
         arguments.word ? text::SubstringFinder::Extent::WholeWord
                        : text::SubstringFinder::Extent::Anywhere},
        0};
    if (arguments.surat) {
        const std::variant<int, QString> surat = SuratName::resolve(*arguments.surat);
        if (const QString* why = std::get_if<QString>(&surat)) {
            return badArgument(*why);
        }
        // 0 stands for a name that matched no surat, but in Search it means the whole text;
        // without this return a mistyped surat would search everything.
        if ((request.surat = std::get<int>(surat)) == 0) {
            return badArgument(u"--surat takes a surat's number, 1 to 114, or its name, not " +
                               text::quotedForTerminal(*arguments.surat));
        }
    }
    // A text of blanks alone is refused too, though the query keeps the blanks it was given.
    if (text::trim(request.query.text).isEmpty()) {
        return badArgument(QStringLiteral("the text to search is empty"));
    }
    return answer(arguments, [&](const data::Database& database) {
        // Made inside the callback because the printer needs the database's encoding, known only
        // once one is chosen. out comes first so that it outlives the printer that writes to it.
        StandardOutput out;
        VersePrinter printer(output.format, database.encoding(), output.terminal, out);
        return HeadlessRequest::search(database, request, printer);
    });
}

// Joins the references of each --show in the order given; one value that cannot be parsed refuses
// the whole request.
int runShow(const Arguments& arguments, Output output) {
    if (arguments.surat || arguments.caseSensitive || arguments.word) {
        return badArgument(QStringLiteral("--surat, --case-sensitive and --word go with --search"));
    }
    QList<VerseReference> references;
    for (const QString& value : arguments.show) {
        std::variant<QList<VerseReference>, QString> list = VerseReference::parseList(value);
        if (const QString* why = std::get_if<QString>(&list)) {
            return badArgument(*why);
        }
        references += std::get<QList<VerseReference>>(list);
    }
    // A single reference over several ayats is refused as well: with firstAyat 2 and lastAyat 5
    // the two differ.
    if (output.format == VersePrinter::Format::AsSaved &&
        (references.size() != 1 || references[0].firstAyat != references[0].lastAyat)) {
        return badArgument(QStringLiteral(
            "--as-saved prints what the reader screen saves: one surat or one ayat"));
    }
    return answer(arguments, [&](const data::Database& database) {
        StandardOutput out;
        VersePrinter printer(output.format, database.encoding(), output.terminal, out);
        return HeadlessRequest::show(database, references, printer);
    });
}

// Needs only the index in the program's folder, so it does not go through answer and no database
// has to be present.
int listTranslations() {
    const QString folder = platform::executableFolder();
    if (folder.isEmpty()) {
        return badArgument(platform::executableFolderUnknown());
    }
    std::variant<data::Translations, QString> index = data::Translations::read(folder);
    if (const QString* why = std::get_if<QString>(&index)) {
        return badArgument(*why);
    }
    StandardOutput out;
    for (const data::Translation& text : std::get<data::Translations>(index).entries()) {
        out.write((text.code + u'\t' + text.language + u'\t' + text.translator + u'\t' +
                   text.source + u'\n')
                      .toUtf8());
    }
    // A failed flush gives 2, the same value as HeadlessRequest::kFailed, so that lost output does
    // not pass for success.
    return out.flush() ? 0 : kUsageError;
}

int runHeadless(const Arguments& arguments) {
    // Each kind of request adds one, so none at all is refused as well as two: --search with
    // --surats makes 2. --show adds one however often it is given.
    const int requests = int(arguments.search.has_value()) + int(!arguments.show.isEmpty()) +
                         int(arguments.surats) + int(arguments.translations);
    if (requests != 1) {
        return badArgument(
            QStringLiteral("give one of --search, --show, --surats and --translations"));
    }
    const int formats = int(arguments.count) + int(arguments.json) + int(arguments.asSaved);
    if (formats > 1) {
        return badArgument(QStringLiteral("--as-saved, --count and --json exclude one another"));
    }
    const QString when = arguments.color.value_or(QStringLiteral("auto"));
    if (when != u"auto" && when != u"always" && when != u"never") {
        return badArgument(u"--color takes auto, always or never, not " +
                           text::quotedForTerminal(when));
    }
    if (arguments.surats || arguments.translations) {
        // Looks at whether --color was given, not at when, which could not tell --color=auto from
        // the default.
        if (formats > 0 || arguments.color || arguments.surat || arguments.caseSensitive ||
            arguments.word) {
            return badArgument(
                QStringLiteral("--surats and --translations take none of the other options"));
        }
        if (arguments.translations) {
            return listTranslations();
        }
        return answer(arguments, [](const data::Database& database) {
            StandardOutput out;
            return int(HeadlessRequest::listSurats(database, out));
        });
    }
    // At most one of the three flags is set by now, so the order of these tests decides nothing.
    const Output output{arguments.count     ? VersePrinter::Format::Count
                        : arguments.json    ? VersePrinter::Format::Json
                        : arguments.asSaved ? VersePrinter::Format::AsSaved
                                            : VersePrinter::Format::Lines,
                        {colourWanted(when), ::isatty(STDOUT_FILENO) == 1}};
    // Exactly one request was given and the two lists are dealt with, so without search there is
    // at least one --show.
    return arguments.search ? runSearch(arguments, output) : runShow(arguments, output);
}

// Qt ends the process when it cannot reach a display; say so plainly instead. A platform named
// outright (offscreen, say) may need no display.
bool displayReachable() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !platform::namedDisplay().isEmpty();
}

// The screens are a program of their own beside this one, so that the command line loads Qt's
// core alone and the requests that need no window start several times faster. The database's
// options go to it as they were given.
int runScreens(const char* startedAs, const QByteArrayList& databaseWords) {
    if (!displayReachable()) {
        console::tell(platform::noDisplayReason());
        return 1;
    }
    const QString folder = platform::executableFolder();
    if (folder.isEmpty()) {
        console::tell(platform::executableFolderUnknown());
        return 1;
    }
    const QByteArray screens = QFile::encodeName(folder + u"/mirvane-screens");
    // execv wants a null-terminated array of char* and leaves the strings unchanged, hence the
    // casts. The pointers borrow from databaseWords, which must live until the call; startedAs
    // becomes the new program's argv[0].
    std::vector<char*> arguments{const_cast<char*>(startedAs)};
    for (const QByteArray& word : databaseWords) {
        arguments.push_back(const_cast<char*>(word.constData()));
    }
    arguments.push_back(nullptr);
    ::execv(screens.constData(), arguments.data());
    // Reached only when execv failed: on success the screens' program has taken over this process,
    // and the exit status is its own.
    console::tell(u"cannot start " + QFile::decodeName(screens) + u": " +
                  QString::fromLocal8Bit(std::strerror(errno)));
    return 1;
}

int write(QByteArrayView bytes) {
    StandardOutput out;
    out.write(bytes);
    return out.flush() ? 0 : kUsageError;
}

int runWords(const char* startedAs, const QByteArrayList& words) {
    std::variant<Arguments, Arguments::Error> read = Arguments::read(words);
    if (const Arguments::Error* error = std::get_if<Arguments::Error>(&read)) {
        console::tell(error->line);
        if (error->usage) {
            std::fputc('\n', stderr);
            std::fwrite(kUsage.data(), 1, std::size_t(kUsage.size()), stderr);
        }
        return kUsageError;
    }
    const Arguments& arguments = std::get<Arguments>(read);
    // Tested first, so no words at all also lead to the screens. Help and version come before the
    // request: --help beside --search prints the usage and searches nothing.
    if (!arguments.more) {
        return runScreens(startedAs, arguments.databaseWords);
    }
    if (arguments.help) {
        return write(kUsage);
    }
    if (arguments.version) {
        return write("mirvane " MIRVANE_VERSION "\n");
    }
    return runHeadless(arguments);
}

}  // namespace

int runCommandLine(int argc, char* argv[]) {
    // Nothing here needs a display: a plain application object names the program and its folder.
    QCoreApplication application(argc, argv);
    // The words as given, bytes and all: an unknown one is told as it was typed.
    QByteArrayList words;
    for (int i = 1; i < argc; ++i) {
        words.append(QByteArray(argv[i]));
    }
    try {
        // Memory running out while the words are parsed or the database is chosen ends up here;
        // HeadlessRequest catches it for its own scan. Both give 2.
        return runWords(argv[0], words);
    } catch (const std::bad_alloc&) {
        console::tell(QStringLiteral("out of memory"));
        return kUsageError;
    }
}

}  // namespace cli
