// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseConverter.h"
#include "InterruptGuard.h"

#include "platform/FileDescriptor.h"
#include "platform/MessageHandler.h"
#include "platform/RuntimeError.h"
#include "platform/SystemError.h"
#include "save/TextFileWriter.h"
#include "text/TerminalText.h"

#include <QFile>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <variant>

namespace {

constexpr QByteArrayView kUsage =
    "usage: quranconv [--lossy] [--encoding windows-1252|utf-8] [--field NAME] <input> <output>\n";
constexpr QByteArrayView kHelp =
    "Makes a Mirvane database from a translation: quran-json's JSON, or Tanzil's plain\n"
    "\"sura|aya|text\" lines (told apart by their content).\n"
    "\n"
    "  --encoding windows-1252|utf-8\n"
    "              the database's encoding; by default Windows-1252 when every character fits,\n"
    "              otherwise UTF-8 after its byte-order mark\n"
    "  --lossy     write what the encoding cannot hold as \"?\", and a \"#\" inside a verse as\n"
    "              \"\xEF\xBC\x83\" (U+FF03) in UTF-8 or \"?\" in Windows-1252, rather than "
    "refuse\n"
    "  --field NAME\n"
    "              the verses' JSON member that holds the text; by default the first verse's\n"
    "              \"translation\", \"transliteration\" or \"text\"\n"
    "  --help      show this and end\n";
// Far above any translation (quran-json's largest is 3.7 MB): memory stays bounded whatever is
// named as the input.
constexpr qsizetype kLargestInput = 256 * 1024 * 1024;

// The paths stay the bytes argv gave, so that open, stat and statfs get the very name the user
// typed.
struct Arguments {
    quranconv::DatabaseConverter::Options options;
    QByteArray input;
    QByteArray output;
};

// Names and options quoted in the line are escaped together with it, so callers pass them raw. The
// line's own newline is added after the escaping, which therefore does not see it.
void printError(const QByteArray& line) {
    const QByteArray shown =
        text::escapedForTerminal(QByteArray("quranconv: " + line)).toUtf8() + '\n';
    std::fwrite(shown.constData(), 1, size_t(shown.size()), stderr);
}

QByteArray quoted(QByteArrayView text) {
    return '"' + text.toByteArray() + '"';
}

// The arguments, or the exit status when there is nothing to convert.
std::variant<Arguments, int> parse(int argc, char** argv) {
    // The loop gathers file names and option values in whatever order they come; the values are
    // judged after it. Misuse ends either in a returned 2 or in a throw, which main turns into 2
    // as well.
    Arguments arguments;
    QList<QByteArray> files;
    // False from "--" on, after which an argument is a file name even when it starts with "-".
    bool options = true;
    std::optional<QByteArray> encoding;
    std::optional<QByteArray> field;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // Tries the argument as the option name, in the form "--field text" or "--field=text".
        // False means that it is another option, so the chain below goes on to the next; true
        // means that the value is stored.
        const auto value = [&](const char* name, std::optional<QByteArray>& into) {
            const QByteArray option(name);
            // The "=" is part of the prefix, so "--fields" is not taken for "--field".
            if (argument != option && !argument.startsWith(QByteArray(option + '='))) {
                return false;
            }
            if (into) {
                throw platform::RuntimeError(u"" + QString::fromLatin1(name) + u" is given twice");
            }
            if (argument == option && i + 1 == argc) {
                throw platform::RuntimeError(u"" + QString::fromLatin1(name) + u" needs a value");
            }
            // The separate form moves i on, so the loop does not see the value again, and takes it
            // even when it starts with "-". In "--field=text" the name has 7 characters, so the
            // value starts at index 8.
            into = argument == option ? QByteArray(argv[++i]) : argument.sliced(option.size() + 1);
            return true;
        };
        // A lone "-" counts as a file name, not as standard input.
        if (!options || argument == "-" || !argument.startsWith('-')) {
            files.append(argument);
        } else if (argument == "--") {
            options = false;
        } else if (argument == "--help" || argument == "-h") {
            // Help ends the parsing at once: later arguments are not looked at, while a mistake
            // before it has already been reported.
            std::fwrite(kUsage.data(), 1, size_t(kUsage.size()), stdout);
            std::fwrite(kHelp.data(), 1, size_t(kHelp.size()), stdout);
            return 0;
        } else if (argument == "--lossy") {
            arguments.options.lossy = true;
        } else if (!value("--encoding", encoding) && !value("--field", field)) {
            printError("unknown option " + quoted(argument));
            std::fwrite(kUsage.data(), 1, size_t(kUsage.size()), stderr);
            return 2;
        }
    }
    if (encoding) {
        if (*encoding == "windows-1252") {
            arguments.options.encoding = text::Encoding::Windows1252;
        } else if (*encoding == "utf-8") {
            arguments.options.encoding = text::Encoding::Utf8;
        } else {
            throw platform::RuntimeError(u"--encoding is windows-1252 or utf-8, not \"" +
                                         QString::fromUtf8(*encoding) + u'"');
        }
    }
    if (field) {
        // An empty field in the options means that the member is chosen from the first verse, so
        // "--field=" is refused rather than read as that default.
        if (field->isEmpty()) {
            throw platform::RuntimeError(QStringLiteral("--field needs a name"));
        }
        arguments.options.field = QString::fromUtf8(*field);
    }
    if (files.size() != 2) {
        std::fwrite(kUsage.data(), 1, size_t(kUsage.size()), stderr);
        return 2;
    }
    arguments.input = files[0];
    arguments.output = files[1];
    return arguments;
}

// The input, opened without waiting on a pipe or device put in its place. Its identity goes to
// status, so that the output can be told apart from it.
QByteArray readInput(const QByteArray& path, struct stat& status) {
    const platform::FileDescriptor file(
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // The size, kind and identity come from the opened descriptor, not from the path, so they
    // belong to the file that is read below even if the path is given to another one meanwhile.
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
        throw platform::systemError(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw platform::RuntimeError(QStringLiteral("not a regular file"));
    }
    // Checked before the buffer is allocated, since its size is the one the file reports.
    if (status.st_size > kLargestInput) {
        throw platform::RuntimeError(QStringLiteral("larger than any translation (256 MiB)"));
    }
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    // One read may return less than was asked for, so it is repeated until the buffer is full.
    // Bytes added to the file after fstat are not read.
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        // A signal came before anything was read; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw platform::systemError(errno);
        }
        // The file became shorter after fstat.
        if (n == 0) {
            break;
        }
        got += n;
    }
    // The buffer started uninitialized, so what no read filled must be cut off.
    bytes.truncate(got);
    return bytes;
}

// A file of the kernel's (procfs, sysfs and their kin) shows a size that is not its text's, so its
// old text could be neither kept nor put back; none of them is a place for a database.
bool sizeUnreported(const struct statfs& system) {
    switch (system.f_type) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

// Refuses an output that must not be replaced, before any converting is done. It needs the status
// that readInput filled in.
void checkOutput(const QByteArray& path, const struct stat& input) {
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        return;  // a new file, or one the write will report on
    }
    // Device and inode rather than paths are compared, and stat follows links, so the input is
    // recognised under another spelling, through a symbolic link or as a hard link.
    if (status.st_dev == input.st_dev && status.st_ino == input.st_ino) {
        throw platform::RuntimeError(QStringLiteral("it is the input file"));
    }
    struct statfs system {};
    // When statfs itself fails, the output is let through and the write decides.
    if (::statfs(path.constData(), &system) == 0 && sizeUnreported(system)) {
        throw platform::RuntimeError(
            QStringLiteral("the system does not report its size, so its old text could not be "
                           "kept meanwhile; it was left as it was"));
    }
}

// The old text of a database rewritten in place is kept beside it meanwhile, where a run killed on
// the way leaves it on the same disk as the database, and nothing of the user's private folder is
// touched.
void write(const Arguments& arguments, const QByteArray& database,
           quranconv::InterruptGuard& guard) {
    save::writeFileAtomically(QFile::decodeName(arguments.output), database, save::BesideTheFile{},
                              [&guard] { guard.check(); });
}

// These are notes on a database already written: they go to standard error and leave the exit
// status at 0.
void report(const quranconv::DatabaseConverter& converter) {
    const QByteArray encoding = text::name(converter.encoding()).toUtf8();
    if (converter.replaced() > 0) {
        printError("replaced " + QByteArray::number(converter.replaced()) + " characters that " +
                   encoding + " cannot hold with \"?\"");
    }
    // The mark depends on the encoding the converter ended up with, which need not have been named
    // on the command line.
    if (converter.replacedHashes() > 0) {
        printError(
            "replaced " + QByteArray::number(converter.replacedHashes()) +
            " \"#\" inside verses with " +
            (converter.encoding() == text::Encoding::Utf8 ? "\"\xEF\xBC\x83\" (U+FF03)" : "\"?\""));
    }
}

}  // namespace

// Ends with 0 when the database was written or help was shown, 2 when the command line was
// refused, and 1 when reading, checking, converting or writing failed.
int main(int argc, char** argv) {
    platform::installMessageHandler(u"quranconv: ");
    // The 0 only gives the variant a value outside the try; parse replaces it or main returns.
    std::variant<Arguments, int> parsed = 0;
    try {
        parsed = parse(argc, argv);
    } catch (const platform::RuntimeError& error) {
        printError(error.reason().toUtf8());
        return 2;
    }
    // An int means there is nothing to convert: 0 after help, 2 after misuse.
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const Arguments& arguments = std::get<Arguments>(parsed);
    // Builds a message such as: cannot read "a.json": not a regular file.
    const auto in = [](const char* what, const QByteArray& path,
                       const platform::RuntimeError& e) -> QByteArray {
        return QByteArray(what) + ' ' + quoted(path) + ": " + e.reason().toUtf8();
    };
    // Filled by readInput and compared by checkOutput, so the two must run in this order.
    struct stat input {};
    QByteArray json;
    try {
        json = readInput(arguments.input, input);
    } catch (const platform::RuntimeError& error) {
        printError(in("cannot read", arguments.input, error));
        return 1;
    }
    try {
        checkOutput(arguments.output, input);
    } catch (const platform::RuntimeError& error) {
        printError(in("will not write", arguments.output, error));
        return 1;
    }
    // Declared outside the try because report asks it for its counts and encoding after the write.
    quranconv::DatabaseConverter converter(arguments.options);
    QByteArray database;
    try {
        // The whole database is made in memory before the output is touched, so an input refused
        // here leaves an old database as it was.
        database = converter.convert(json);
    } catch (const platform::RuntimeError& error) {
        printError(error.reason().toUtf8());
        return 1;
    }
    // Lives to the end, so that the exit status tells whether the output holds the new database.
    quranconv::InterruptGuard guard;
    try {
        write(arguments, database, guard);
    } catch (const platform::RuntimeError& error) {
        printError(in("cannot write", arguments.output, error));
        return 1;
    }
    // Comes after the write, so that replacements are not reported for a database that was not
    // written.
    report(converter);
    // A signal that came too late to stop the write is told to the user, but the status stays 0
    // because the output holds the new database. sigabbrev_np gives "INT" for SIGINT, hence the
    // prefix.
    if (const int late = guard.takeLate(); late != 0) {
        printError("SIG" + QByteArray(sigabbrev_np(late)) +
                   " came once the database was being written, and it was written whole");
    }
    return 0;
}
