// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "HeadlessRequest.h"
#include "platform/ExecutableFolder.h"
#include "platform/Hooks.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

// Equal to HeadlessRequest::kFailed, so that for a headless request status 1 keeps the single
// meaning of nothing found.
constexpr int kUsageError = 2;

void print(std::FILE* stream, const QString& text) {
    std::fputs(qPrintable(text), stream);
}

// An option with a third string takes a value; caseSensitive has none and is a plain flag.
// runCommandLine registers these same objects with the parser and runHeadless asks for them by
// object, so no option name is spelt twice.
struct Options {
    QCommandLineOption search{QStringLiteral("search"),
                              QStringLiteral("Print the verses that hold TEXT, as saved."),
                              QStringLiteral("TEXT")};
    QCommandLineOption surat{QStringLiteral("surat"),
                             QStringLiteral("Search only in surat N (1 to 114)."),
                             QStringLiteral("N")};
    QCommandLineOption caseSensitive{QStringLiteral("case-sensitive"),
                                     QStringLiteral("Search with regard to letter case.")};
    QCommandLineOption show{QStringLiteral("show"),
                            QStringLiteral("Print surat N, or ayat A of surat N, as saved."),
                            QStringLiteral("N[:A]")};
};

// Qt names the program by the path it was started with; the launcher starts it by a long one.
QString usage(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    // Only a hit on the first line is replaced: "Usage: /opt/m/mirvane [options]" becomes "Usage:
    // mirvane [options]", while the same text further down stays. With no hit, indexOf gives -1
    // and the text is left alone.
    if (const qsizetype at = text.indexOf(started); at >= 0 && at < text.indexOf(u'\n')) {
        text.replace(at, started.size(), QStringLiteral("mirvane"));
    }
    return text;
}

// A surat number 1 to 114, or 0 when text is not one.
int suratNumber(const QString& text) {
    // toInt clears ok for letters, empty text and overflow. "007" gives 7; "0", "115" and "+5"
    // give 0.
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 1 && number <= 114 && !text.startsWith(u'+') ? number : 0;
}

// Returns the status, so that a caller can report and leave in one statement.
int badArgument(const QString& line) {
    print(stderr, u"mirvane: " + line + u'\n');
    return kUsageError;
}

int runHeadless(const QCommandLineParser& parser, const Options& options) {
    const bool searching = parser.isSet(options.search);
    // Equal flags mean that both or neither were given, so a lone "--surat 3" ends here too.
    if (searching == parser.isSet(options.show)) {
        return badArgument(QStringLiteral("give either --search or --show"));
    }
    if (searching) {
        HeadlessRequest::Search request{parser.value(options.search),
                                        parser.isSet(options.caseSensitive), 0};
        // Zero means the whole text to HeadlessRequest::search but a bad number to suratNumber, so
        // it must be stopped here: otherwise "--surat 115" would search everything.
        if (parser.isSet(options.surat) &&
            (request.surat = suratNumber(parser.value(options.surat))) == 0) {
            return badArgument(u"--surat takes a number from 1 to 114, not \"" +
                               parser.value(options.surat) + u'"');
        }
        return HeadlessRequest::search(request);
    }
    if (parser.isSet(options.surat) || parser.isSet(options.caseSensitive)) {
        return badArgument(QStringLiteral("--surat and --case-sensitive go with --search"));
    }
    const QString value = parser.value(options.show);
    const qsizetype colon = value.indexOf(u':');
    // Splits at the first colon: "2:255" gives surat 2 and ayat "255", "2" gives the whole surat,
    // and "2:" gives an empty ayat, which HeadlessRequest::show refuses.
    HeadlessRequest::Show request{suratNumber(colon < 0 ? value : value.left(colon)),
                                  colon < 0 ? std::nullopt : std::optional(value.mid(colon + 1))};
    if (request.surat == 0) {
        return badArgument(u"--show takes N or N:A with N from 1 to 114, not \"" + value + u'"');
    }
    return HeadlessRequest::show(request);
}

// Qt ends the process when it cannot reach a display; say so plainly instead.
bool displayReachable() {
    // Looks only at the environment and opens no connection. A platform named in QT_QPA_PLATFORM,
    // such as offscreen, may need no display at all.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The screens are a program of their own beside this one, so that the command line loads Qt's
// core alone and the requests that need no window start several times faster.
int runScreens(const char* startedAs) {
    if (!displayReachable()) {
        print(stderr, QStringLiteral("mirvane: there is no display to open the window on (neither "
                                     "DISPLAY nor WAYLAND_DISPLAY is set)\n"));
        return 1;
    }
    const QString folder = platform::hooks().applicationFolder();
    if (folder.isEmpty()) {
        print(stderr, u"mirvane: " + platform::executableFolderUnknown() + u'\n');
        return 1;
    }
    const QByteArray screens = QFile::encodeName(folder + u"/mirvane-screens");
    // execv replaces this process when it succeeds, so the lines after it run only when it fails.
    // The list must end in a null pointer, and the cast only meets execv's signature.
    char* const arguments[] = {const_cast<char*>(startedAs), nullptr};
    ::execv(screens.constData(), arguments);
    print(stderr, u"mirvane: cannot start " + QFile::decodeName(screens) + u": " +
                      QString::fromLocal8Bit(std::strerror(errno)) + u'\n');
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
    parser.setApplicationDescription(
        QStringLiteral("Read and search an English translation of the Holy Quran. With no "
                       "options, opens the program's window."));
    // Not Qt's own help option: it would offer Qt's options, which this command line does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    parser.addOptions({help, version});
    const Options options;
    parser.addOptions({options.search, options.surat, options.caseSensitive, options.show});
    // parse() hands errors back, whereas process() would print Qt's own message and exit. This
    // command line takes options only, so a stray word counts as an error.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // A stray word is named first, even when the parser has found an error of its own.
        const QString error =
            parser.positionalArguments().isEmpty()
                ? parser.errorText()
                : u"Unexpected argument \"" + parser.positionalArguments()[0] + u'"';
        print(stderr, u"mirvane: " + error + u"\n\n" + usage(parser));
        return kUsageError;
    }
    // Help wins over version, and both win over a request given with them; a command line that
    // fails to parse gets neither.
    if (parser.isSet(help)) {
        print(stdout, usage(parser));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("mirvane %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    return runHeadless(parser, options);
}

}  // namespace app
