// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Console.h"
#include "HeadlessRequest.h"
#include "VersePrinter.h"
#include "VerseReference.h"
#include "data/Database.h"
#include "platform/DisplayName.h"
#include "platform/ExecutableFolder.h"
#include "platform/Hooks.h"
#include "platform/Text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <functional>
#include <optional>

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace cli {

namespace {

constexpr int kUsageError = 2;

struct Options {
    QCommandLineOption search{QStringLiteral("search"),
                              QStringLiteral("Print the verses that hold TEXT."),
                              QStringLiteral("TEXT")};
    QCommandLineOption surat{QStringLiteral("surat"),
                             QStringLiteral("Search only in surat S: its number, 1 to 114, or "
                                            "its name, such as al-baqara."),
                             QStringLiteral("S")};
    QCommandLineOption caseSensitive{
        QStringLiteral("case-sensitive"),
        QStringLiteral("Search with regard to letter case and marks, unit for "
                       "unit. Without it, the marks that TEXT leaves out are "
                       "skipped (moises finds Mois\u00E9s), and the Arabic text "
                       "is matched in its own Uthmani spelling (\u0627\u0644"
                       "\u0635\u0644\u0648\u0629, not \u0627\u0644\u0635"
                       "\u0644\u0627\u0629).")};
    QCommandLineOption word{QStringLiteral("word"),
                            QStringLiteral("Search for TEXT as a whole word: not preceded or "
                                           "followed by a letter or digit, a mark counting as "
                                           "part of the letter before it.")};
    QCommandLineOption show{
        QStringLiteral("show"),
        QStringLiteral("Print surat S, ayat A of it, ayats A to B, or a comma list of them, such "
                       "as 2:255,260-262 (a bare number after S:A is another ayat of S). May be "
                       "given again; the verses come in the order asked."),
        QStringLiteral("S[:A[-B]][,...]")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Print only the number of verses found.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("Print each verse as one line of JSON: "
                                           "{\"surat\":S,\"ayat\":A,\"text\":\"...\"}.")};
    QCommandLineOption asSaved{
        QStringLiteral("as-saved"),
        QStringLiteral("Print the bytes that saving the same request from its screen writes "
                       "(Windows-1252, CR LF). With --show, one surat or one ayat.")};
    QCommandLineOption color{QStringLiteral("color"),
                             QStringLiteral("Mark each hit in red: auto (the default: when "
                                            "printing to a terminal), always or never."),
                             QStringLiteral("WHEN"), QStringLiteral("auto")};
};

// Qt names the program by the path it was started with, in the first line; it is always mirvane.
QString usage(const QCommandLineParser& parser) {
    const QString text = parser.helpText();
    return QStringLiteral("Usage: mirvane [options]") + text.sliced(text.indexOf(u'\n'));
}

int usageError(const QCommandLineParser& parser, const QString& line) {
    console::tell(line);
    std::fputs(qPrintable(u'\n' + usage(parser)), stderr);
    return kUsageError;
}

int badArgument(const QString& line) {
    console::tell(line);
    return kUsageError;
}

// Colour as grep gives it: asked for, or left to auto and printing to a terminal that shows it.
bool colourWanted(const QString& when) {
    if (when == u"always") {
        return true;
    }
    const QByteArray term = qgetenv("TERM");
    return when == u"auto" && ::isatty(STDOUT_FILENO) == 1 && !term.isEmpty() && term != "dumb" &&
           qEnvironmentVariableIsEmpty("NO_COLOR");
}

using Request = std::function<int(const data::Database&, VersePrinter&)>;

// Runs request over the database beside the program, printing in format, once the presence test
// has found it; otherwise tells why not.
int answer(VersePrinter::Format format, bool colour, const Request& request) {
    const std::optional<data::Database> database =
        data::Database::besideProgram(platform::hooks().applicationFolder());
    if (!database) {
        console::tell(platform::executableFolderUnknown());
        return HeadlessRequest::kFailed;
    }
    if (!database->present()) {
        console::tell(database->missing());
        return HeadlessRequest::kFailed;
    }
    VersePrinter printer(format, database->encoding(), colour);
    return request(*database, printer);
}

int runSearch(const QCommandLineParser& parser, const Options& options, VersePrinter::Format format,
              bool colour) {
    HeadlessRequest::Search request{
        {parser.value(options.search),
         parser.isSet(options.caseSensitive) ? platform::text::Compare::Binary
                                             : platform::text::Compare::Text,
         parser.isSet(options.word) ? platform::text::SubstringFinder::Extent::WholeWord
                                    : platform::text::SubstringFinder::Extent::Anywhere},
        0};
    if (parser.isSet(options.word) && format == VersePrinter::Format::AsSaved) {
        return badArgument(QStringLiteral(
            "--as-saved prints what a screen saves, and the screens have no --word"));
    }
    if (parser.isSet(options.surat) &&
        (request.surat = VerseReference::suratNumber(parser.value(options.surat))) == 0) {
        return badArgument(u"--surat takes a surat's number, 1 to 114, or its name, not " +
                           console::quoted(parser.value(options.surat)));
    }
    if (platform::text::trim(request.query.text).isEmpty()) {
        return badArgument(QStringLiteral("the text to search is empty"));
    }
    return answer(format, colour, [&](const data::Database& database, VersePrinter& printer) {
        return HeadlessRequest::search(database, request, printer);
    });
}

int runShow(const QCommandLineParser& parser, const Options& options, VersePrinter::Format format,
            bool colour) {
    if (parser.isSet(options.surat) || parser.isSet(options.caseSensitive) ||
        parser.isSet(options.word)) {
        return badArgument(QStringLiteral("--surat, --case-sensitive and --word go with --search"));
    }
    QList<VerseReference> references;
    for (const QString& value : parser.values(options.show)) {
        const std::optional<QList<VerseReference>> list = VerseReference::parseList(value);
        if (!list) {
            return badArgument(
                u"--show takes S, S:A, S:A-B or a comma list of them, with S a surat's number "
                u"(1 to 114) or name and A and B ayat numbers (1 to 999), not " +
                console::quoted(value));
        }
        references += *list;
    }
    if (format == VersePrinter::Format::AsSaved &&
        (references.size() != 1 || references[0].firstAyat != references[0].lastAyat)) {
        return badArgument(QStringLiteral(
            "--as-saved prints what the reader screen saves: one surat or one ayat"));
    }
    return answer(format, colour, [&](const data::Database& database, VersePrinter& printer) {
        return HeadlessRequest::show(database, references, printer);
    });
}

int runHeadless(const QCommandLineParser& parser, const Options& options) {
    const bool searching = parser.isSet(options.search);
    if (searching == parser.isSet(options.show)) {
        return badArgument(QStringLiteral("give either --search or --show"));
    }
    const int formats = int(parser.isSet(options.count)) + int(parser.isSet(options.json)) +
                        int(parser.isSet(options.asSaved));
    if (formats > 1) {
        return badArgument(QStringLiteral("--as-saved, --count and --json exclude one another"));
    }
    const QString when = parser.value(options.color);
    if (when != u"auto" && when != u"always" && when != u"never") {
        return badArgument(u"--color takes auto, always or never, not " + console::quoted(when));
    }
    const VersePrinter::Format format = parser.isSet(options.count)  ? VersePrinter::Format::Count
                                        : parser.isSet(options.json) ? VersePrinter::Format::Json
                                        : parser.isSet(options.asSaved)
                                            ? VersePrinter::Format::AsSaved
                                            : VersePrinter::Format::Lines;
    return searching ? runSearch(parser, options, format, colourWanted(when))
                     : runShow(parser, options, format, colourWanted(when));
}

// Qt ends the process when it cannot reach a display; say so plainly instead. A platform named
// outright (offscreen, say) may need no display.
bool displayReachable() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !platform::namedDisplay().isEmpty();
}

// The screens are a program of their own beside this one, so that the command line loads Qt's
// core alone and the requests that need no window start several times faster.
int runScreens(const char* startedAs) {
    if (!displayReachable()) {
        console::tell(platform::noDisplayReason());
        return 1;
    }
    const QString folder = platform::hooks().applicationFolder();
    if (folder.isEmpty()) {
        console::tell(platform::executableFolderUnknown());
        return 1;
    }
    const QByteArray screens = QFile::encodeName(folder + u"/mirvane-screens");
    char* const arguments[] = {const_cast<char*>(startedAs), nullptr};
    ::execv(screens.constData(), arguments);
    console::tell(u"cannot start " + QFile::decodeName(screens) + u": " +
                  QString::fromLocal8Bit(std::strerror(errno)));
    return 1;
}

}  // namespace

int runCommandLine(int argc, char* argv[]) {
    // Nothing here needs a display: a plain application object names the program and its folder.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() <= 1) {
        return runScreens(argv[0]);
    }
    QCoreApplication::setApplicationName(QStringLiteral("mirvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRVANE_VERSION));
    QCommandLineParser parser;
    // Qt prints the description as it stands, so it is cut into lines here.
    parser.setApplicationDescription(QStringLiteral(
        "Read and search an English translation of the Holy Quran. With no options,\n"
        "opens the program's window. Prints each verse found on a line of its own,\n"
        "\"SSS.AAA text\", in UTF-8. Exits with 0 when something was found, 1 when\n"
        "nothing was, and 2 on an error."));
    // Not Qt's own help option: it would offer Qt's options, which this command line does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    parser.addOptions({help, version});
    const Options options;
    parser.addOptions({options.search, options.surat, options.caseSensitive, options.word,
                       options.show, options.count, options.json, options.asSaved, options.color});
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return usageError(
            parser, unknown.isEmpty()
                        ? parser.errorText()
                        : u"unknown option " +
                              console::quoted(
                                  QString((unknown[0].size() == 1 ? u"-" : u"--") + unknown[0])));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            parser, u"unexpected argument " + console::quoted(parser.positionalArguments()[0]));
    }
    for (const QCommandLineOption* once : {&options.search, &options.surat, &options.color}) {
        if (parser.values(*once).size() > 1) {
            return usageError(parser, u"--" + once->names()[0] + u" is given more than once");
        }
    }
    if (parser.isSet(help)) {
        return console::write(usage(parser).toUtf8()) ? 0 : kUsageError;
    }
    if (parser.isSet(version)) {
        return console::write("mirvane " MIRVANE_VERSION "\n") ? 0 : kUsageError;
    }
    return runHeadless(parser, options);
}

}  // namespace cli
