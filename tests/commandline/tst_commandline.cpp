// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, run as a user runs it: without a display, with a runtime folder and home of
// the test's own. Its answers are compared byte for byte, over the real database and over a small
// one in Windows-1252; --as-saved is compared with the file that a screen's Save writes for the
// same request: what the save writer makes of the text the screen's step shows, that step run here
// over the same database. Run with the command and the folder of the program itself (which holds
// its database) as its two arguments.
#include "Fixture.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/VerseKey.h"
#include "platform/InstanceLock.h"
#include "platform/PrivateFolder.h"
#include "reader/AyatLookup.h"
#include "reader/SuratReader.h"
#include "save/TextFileWriter.h"
#include "search/WordSearch.h"
#include "text/Encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

using text::Compare;

// Both are set by main before any test starts, and the helpers and tests below only read them.
QString command;        // what the user runs: the built command, or the installed launcher
QString programFolder;  // the program itself and its database

// What one finished process left behind. The exit code of -1 stays when the process did not end by
// itself in time, and as no test expects it, such a run cannot pass for an answer.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The database beside the program, which the command reads too.
std::optional<data::Database> programDatabase;

// What the results box of a screen shows once it has run a request over programDatabase.
using Request = std::function<QString()>;

// Takes the search screen's step in this process: WordSearch is fed the records of programDatabase
// and then asked for its text. A surat of 0 stands for no restriction, so entry 0 of SuratNames is
// not looked up. Any other number needs the names filled in first, which initTestCase does.
QString searched(const QString& text, Compare compare, int surat = 0,
                 text::SubstringFinder::Extent extent = text::SubstringFinder::Extent::Anywhere) {
    search::WordSearch search(
        {text, compare, extent},
        surat == 0 ? std::nullopt : std::optional(Module1::SuratNames[surat]));
    data::ScanRecords(*programDatabase, [&](const QString& record) { return search.step(record); });
    return search.resultText();
}

// Goes from the number to the catalogue's name and from the name to the code the reader takes. It
// therefore needs both the filled names and an open programDatabase.
QString surat(int surat) {
    reader::SuratReader reader(Module1::GetSuratCode(Module1::SuratNames[surat]));
    data::ScanRecords(*programDatabase, reader);
    return reader.displayText();
}

// The ayat is passed as text, just as it would be typed, so that a form such as "06" goes through
// verseKey too and is not made a number beforehand.
QString ayat(int surat, const QString& ayatText) {
    reader::AyatLookup lookup(reader::AyatLookup::verseKey(Module1::SuratNames[surat], ayatText));
    data::ScanRecords(*programDatabase, lookup);
    return lookup.record();
}

// The small database: letters beyond ASCII as Windows-1252 bytes, a line break inside a verse, and
// a record that a line break puts before its key (of no surat, but searched).
const QByteArray kWindows1252 = QByteArrayLiteral(
    "001.001 Caf\xe9 au lait#"
    "001.002 na\xefve CAF\xc9\r\nsecond line#"
    "001.003 caffeine \x97 \x93quoted\x94#"
    "002.001 fa\xe7"
    "ade of the caf\xe9s, caf\xe9#"
    "\n003.001 stray, after a line break#");

// The whole text of a record of the real database as a line: CR LF and lone breaks made spaces.
QByteArray asLine(QByteArray record) {
    // CR LF goes first: were the lone breaks replaced before it, one break would become two
    // spaces. "CAF\r\nsecond" gives "CAF second" and a line feed. The record is taken by value, so
    // the caller's bytes stay as they were.
    return record.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ') + '\n';
}

// A copy of the program in a folder of its own, beside files of the test's choosing.
struct ProgramFolder {
    // The folder is deleted with this object, which must therefore outlive each run of the program
    // in it.
    QTemporaryDir dir;
    QString program() const { return dir.filePath(u"mirvane"_qs); }
    // The name is relative to the folder and may lead into a subfolder that exists already, as
    // "closed/my.txt" does below. The path that comes back can be handed to --database.
    QString file(const QString& name, const QByteArray& bytes) const {
        return testsupport::writeFile(dir.filePath(name), bytes);
    }
};
// Puts the program alone into the folder. It looks for its database beside itself, so what the
// test then writes there, or leaves out, is what the copy finds. The function returns nothing
// because QVERIFY leaves it by a plain return.
void copyProgram(const ProgramFolder& folder) {
    QVERIFY(folder.dir.isValid());
    QVERIFY(QFile::copy(programFolder + u"/mirvane", folder.program()));
}

}  // namespace

// Lets a std::function be a column of test data, added with addColumn and read back by QFETCH. It
// specialises a template of Qt's, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class CommandLineTest : public QObject {
    Q_OBJECT

    // The runtime folder of every run: its private folder, and a lock should it take one, go there.
    QTemporaryDir runtime;
    // HOME for the runs, empty at the start, so that the settings of whoever runs the tests play
    // no part.
    QTemporaryDir home;
    // A copy of the program beside the Windows-1252 database.
    QTemporaryDir fixture;
    // Its raw bytes, read by initTestCase. Expected lines are made from them without the program's
    // own decoding.
    QByteArray database;  // the real one

    // Starts the program, waits up to a minute and gathers what it wrote. With an outputFile the
    // standard output goes there and the out of the result stays empty. A failed start, a crash
    // and a timeout all give an empty Run with the exit code -1.
    Run run(const QString& program, const QStringList& arguments,
            const QString& outputFile = {}) const {
        QProcess process;
        // The child gets these variables and no others. Without DISPLAY or TERM it has neither a
        // display nor a known terminal, and without a locale the system's messages come in
        // English, as "No space left on device" is expected below.
        QProcessEnvironment environment;
        environment.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
        environment.insert(u"HOME"_qs, home.path());
        environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
        process.setProcessEnvironment(environment);
        if (!outputFile.isEmpty()) {
            process.setStandardOutputFile(outputFile);
        }
        process.start(program, arguments);
        // A process that is still running is killed and waited for, so that it does not outlive
        // the test and keep hold of the temporary folders.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    Run mirvane(const QStringList& arguments) const { return run(command, arguments); }

    // The program run under a limit on its address space, in kilobytes.
    Run within(int kilobytes, const QString& program, const QStringList& arguments) const {
        // A shell sets the limit and then becomes the program through exec, so the exit code and
        // the output are the program's own. The program is $0 and its arguments are "$@", which
        // spares any quoting. The && keeps it from running without a limit when ulimit fails.
        return run(u"/bin/bash"_qs, QStringList{u"-c"_qs,
                                                u"ulimit -v "_qs + QString::number(kilobytes) +
                                                    u" && exec \"$0\" \"$@\""_qs,
                                                program} +
                                        arguments);
    }

    // The database's records, without their "#".
    QList<QByteArray> records() const {
        // Splitting leaves one piece more than there are "#": "a#b#" gives "a", "b" and an empty
        // rest. The last piece ends in no "#", so it is dropped.
        QList<QByteArray> all = database.split('#');
        all.removeLast();
        return all;
    }

private slots:
    // Qt Test calls this before any of the data functions, and some rows depend on that: one row
    // of answer_data runs the command to get its expected output.
    void initTestCase() {
        QVERIFY(runtime.isValid() && home.isValid() && fixture.isValid());
        // A runtime folder is meant to be its owner's alone, so the permissions are set here
        // outright.
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        database = testsupport::readFile(programFolder + u"/quran.txt");
        QVERIFY(!database.isEmpty());
        // The small database needs a copy of the program too, because a run without --database
        // reads the quran.txt beside the program that was started.
        QVERIFY(QFile::copy(programFolder + u"/mirvane", fixture.filePath(u"mirvane"_qs)));
        testsupport::writeFile(fixture.filePath(u"quran.txt"_qs), kWindows1252);
        // searched(), surat() and ayat() look names up in this table by number, so it is filled
        // before any of them can run.
        Module1::FillSuratNames();
        programDatabase = data::Database::besideProgram(programFolder);
    }

    // Rows for one run each. The output is compared exactly, while err is a regular expression
    // that has to match the whole of standard error. Left out, it is empty and allows nothing
    // there. Brackets and parentheses of a message therefore carry a backslash in the rows.
    void answer_data() {
        QTest::addColumn<bool>("real");  // the real database, or the Windows-1252 one
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");  // exactly
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");  // a pattern for all of standard error

        const auto real = [](const char* name, const QStringList& arguments, const QByteArray& out,
                             int exitCode, const QString& err = {}) {
            QTest::newRow(name) << true << arguments << out << exitCode << err;
        };
        // Ayat 1:1 as it is printed. Rows that reach the same verse by another spelling share it,
        // so they must give the same bytes.
        const QByteArray first =
            "001.001 In the name of Allah, the Entirely Merciful, the Especially Merciful\n";
        real("one ayat", {"--show", "1:1"}, first, 0);
        real("leading zeros, surat by name", {"--show", "Al-Fatiha:001"}, first, 0);
        real("name in any case, without signs", {"--show", "ALFATIHA:1"}, first, 0);
        real("name with spaces and apostrophes", {"--show", "Al -Ma 'ida:1", "--count"}, "1\n", 0);
        // In JSON the key is taken apart into numbers, and the text begins after it.
        real("json", {"--show", "1:1", "--json"},
             "{\"surat\":1,\"ayat\":1,\"text\":\"In the name of Allah, the Entirely Merciful, the "
             "Especially Merciful\"}\n",
             0);
        // A number without a colon belongs to the surat named before it, so this is 2:255, 2:260
        // to 2:262 and 2:3, five in all.
        real("list, run and bare ayats", {"--show", "2:255,260-262,3", "--count"}, "5\n", 0);
        // The answer follows the request and not the database, where surat 1 stands before 114.
        // The bare 4 at the end belongs to surat 112, the last one named.
        real("several --show, in the order asked", {"--show", "114:6", "--show", "1:1,112:1-2,4"},
             "114.006 From among the jinn and mankind\n" + first +
                 "112.001 Say, \"He is Allah, [who is] One\n112.002 Allah, the Eternal Refuge\n"
                 "112.004 Nor is there to Him any equivalent\n",
             0);
        // Items with no colon before them are whole surats: 4 ayats and 6 make 10.
        real("surats in a list", {"--show", "112,114", "--count"}, "10\n", 0);
        real("count of a surat", {"--show", "al-baqara", "--count"}, "286\n", 0);
        // The exit codes of these rows follow one scheme: 0 when something was printed, 1 when the
        // request was sound but found nothing, 2 when it could not be carried out.
        real("ayat past the end", {"--show", "2:999"}, "", 1,
             "mirvane: surat 2 has 286 ayats; there is no ayat 999\n");
        // Of 6 to 8 only 6 exists. It counts, 7 and 8 are told on standard error, and the status
        // stays 0 because something was found.
        real("run past the end, the rest printed", {"--show", "114:6-8", "--count"}, "1\n", 0,
             "mirvane: surat 114 has 6 ayats; there are no ayats 7 to 8\n");
        real("nothing found", {"--search", "zzqqzz"}, "", 1);
        // A count of 0 is still printed, but the status is that of a search that found nothing.
        real("nothing counted", {"--search", "zzqqzz", "--count"}, "0\n", 1);
        real("-v", {"-v"}, "mirvane " MIRVANE_VERSION "\n", 0);

        // What follows the message for an unknown option or a stray argument: a blank line and the
        // usage. The dot of a regular expression does not match a line break, hence (.|\n)* for
        // the lines after the first.
        const QString usage = u"\n\nUsage: mirvane \\[options\\]\n(.|\n)*"_qs;
        real("unknown option", {"--bogus"}, "", 2,
             u"mirvane: unknown option \"--bogus\""_qs + usage);
        real("unknown short option", {"-s"}, "", 2, u"mirvane: unknown option \"-s\""_qs + usage);
        real("stray argument", {"quran.txt"}, "", 2,
             u"mirvane: unexpected argument \"quran.txt\""_qs + usage);
        real("unknown option, quoted whole", {"--bogus=x"}, "", 2,
             u"mirvane: unknown option \"--bogus=x\""_qs + usage);
        real("missing value", {"--search"}, "", 2, u"mirvane: --search needs a text\n"_qs);
        real("missing file", {"--show", "1", "--database"}, "", 2,
             u"mirvane: --database needs a file\n"_qs);
        real("a flag with a value", {"--count=3", "--search", "a"}, "", 2,
             u"mirvane: --count takes no value\n"_qs);
        // One rule: a flag given twice is given; an option with a value may be given once, but
        // --show, which adds its references.
        real("a flag twice", {"--count", "--search", "mercy", "--count"}, "143\n", 0);
        real("--search twice", {"--search", "a", "--search", "b"}, "", 2,
             u"mirvane: --search is given more than once\n"_qs);
        real("--surat twice", {"--search", "a", "--surat", "1", "--surat", "2"}, "", 2,
             u"mirvane: --surat is given more than once\n"_qs);
        real("--color twice", {"--search", "a", "--color", "--color=never"}, "", 2,
             u"mirvane: --color is given more than once\n"_qs);
        real("--color alone is auto, and takes no word after it",
             {"--color", "--search", "merciful", "--surat", "1", "--count"}, "2\n", 0);
        real("--color=never", {"--search=merciful", "--surat=1", "--color=never", "--count"}, "2\n",
             0);
        real("control characters escaped", {"--show", "\x1b[31m\t\"\\"}, "", 2,
             u"mirvane: no surat is named \"\\\\x1B\\[31m\\\\x09\\\\\"\\\\\\\\\"\n"_qs);
        real("a verse asked twice is printed twice", {"--show", "1:1,1:1"}, first + first, 0);
        real("past the end, told once per reference", {"--show", "2:999", "--show", "2:999"}, "", 1,
             u"mirvane: surat 2 has 286 ayats; there is no ayat 999\n"
             u"mirvane: surat 2 has 286 ayats; there is no ayat 999\n"_qs);
        real("--show before a surat read earlier", {"--show", "114:1,1:1", "--count"}, "2\n", 0);
        // Maryam is in the list although it has no article, so the "al-" that was typed decides
        // nothing and "ma" is taken as the beginning of a name.
        real("a name that may be several surats", {"--show", "al-ma"}, "", 2,
             u"mirvane: \"al-ma\" may be surat 5 \\(Al -Ma 'ida\\), 19 \\(Maryam\\), 70 "
             u"\\(Al-Maarij\\), 107 \\(Al -Ma 'un\\) or 111 \\(Al-Masadd\\)\n"_qs);
        real("a name two surats share in two languages", {"--show", "انسان"}, "", 2,
             u"mirvane: \"انسان\" may be surat 76 \\(Al-Insan\\) or 114 \\(Al-Nas\\)\n"_qs);
        real("an Arabic name of no surat", {"--show", "كتاب"}, "", 2,
             u"mirvane: no surat is named \"كتاب\"\n"_qs);
        real("a run in Arabic-Indic digits", {"--show", "١:١-٧", "--count"}, "7\n", 0);
        // The expected bytes are those of the same request in ASCII digits, run while the rows are
        // being built.
        real("a run in extended Arabic-Indic digits", {"--show", "۱:۱-۷"},
             mirvane({u"--show"_qs, u"1:1-7"_qs}).out, 0);
        real("two requests", {"--search", "a", "--surats"}, "", 2,
             u"mirvane: give one of --search, --show, --surats and --translations\n"_qs);
        real("formats exclude one another", {"--search", "a", "--count", "--json"}, "", 2,
             u"mirvane: --as-saved, --count and --json exclude one another\n"_qs);
        real(
            "--as-saved with a run", {"--show", "2:1-2", "--as-saved"}, "", 2,
            u"mirvane: --as-saved prints what the reader screen saves: one surat or one ayat\n"_qs);
        real("bad colour", {"--search", "a", "--color=red"}, "", 2,
             u"mirvane: --color takes auto, always or never, not \"red\"\n"_qs);
        // Only the opening of this message is pinned. As .* stops at a line break, the message
        // must still be a single line.
        real("surat out of range", {"--show", "115"}, "", 2, u"mirvane: --show takes .*\n"_qs);
        real("ayat 0", {"--show", "2:0"}, "", 2, u"mirvane: --show takes .*\n"_qs);
        real("run going down", {"--show", "2:286-1"}, "", 2,
             u"mirvane: 2:286-1 runs backwards\n"_qs);
        real("bare run going down", {"--show", "2:1,5-3"}, "", 2,
             u"mirvane: 5-3 runs backwards\n"_qs);
        real("ayat not a whole number", {"--show", "2:7.5"}, "", 2,
             u"mirvane: --show takes .*\n"_qs);
        real("empty item", {"--show", "2:1,,3"}, "", 2, u"mirvane: --show takes .*\n"_qs);
        real("unknown surat name", {"--search", "a", "--surat", "al-nowhere"}, "", 2,
             u"mirvane: no surat is named \"al-nowhere\"\n"_qs);
        // The two dashes are read as the value of --surat, and are then refused for holding no
        // letter.
        real("surat name of no letter", {"--search", "a", "--surat", "--"}, "", 2,
             u"mirvane: --surat takes .* not \"--\"\n"_qs);
        // Spaces alone count as no text.
        real("empty search", {"--search", "  "}, "", 2,
             u"mirvane: the text to search is empty\n"_qs);
        real("--word without --search", {"--show", "1", "--word"}, "", 2,
             u"mirvane: --surat, --case-sensitive and --word go with --search\n"_qs);
        // With no arguments at all the command is to open the window, which these runs have no
        // display for.
        real("screens without a display", {}, "", 1,
             u"mirvane: there is no display to open the window on .*\n"_qs);

        // The same columns as above, but the row runs the copy beside the Windows-1252 database.
        const auto small = [](const char* name, const QStringList& arguments, const QByteArray& out,
                              int exitCode, const QString& err = {}) {
            QTest::newRow(name) << false << arguments << out << exitCode << err;
        };
        // Typed in UTF-8, the word has to find Windows-1252 bytes, and the answer comes out in
        // UTF-8 with the line break of 1:2 made a space. The literals are broken after \xa7
        // because a hex escape takes in every hex digit that follows, and "ade" consists of them.
        small("typed in UTF-8, printed in UTF-8, any case", {"--search", "café"},
              "001.001 Caf\xc3\xa9 au lait\n001.002 na\xc3\xafve CAF\xc3\x89 second line\n"
              "002.001 fa\xc3\xa7"
              "ade of the caf\xc3\xa9s, caf\xc3\xa9\n",
              0);
        small("matching case", {"--search", "CAFÉ", "--case-sensitive"},
              "001.002 na\xc3\xafve CAF\xc3\x89 second line\n", 0);
        // In each "café" of the database the "caf" is followed by a letter, and so it is in
        // "caffeine". Nothing is left to find.
        small("whole words: not before a letter beyond ASCII", {"--search", "caf", "--word"}, "",
              1);
        // Records are counted and not hits: 1:1, 1:2 and 2:1 each hold the whole word, the last
        // one after a comma.
        small("whole words", {"--search", "café", "--word", "--count"}, "3\n", 0);
        small("whole words, before a comma", {"--search", "cafés", "--word", "--surat", "2"},
              "002.001 fa\xc3\xa7"
              "ade of the caf\xc3\xa9s, caf\xc3\xa9\n",
              0);
        // Unlike a printed line, JSON keeps the line break of the verse, written as \r\n escapes.
        // The Windows-1252 dash and curly quotes come out in UTF-8.
        small("json in UTF-8, escapes", {"--show", "1:2-3", "--json"},
              "{\"surat\":1,\"ayat\":2,\"text\":\"na\xc3\xafve CAF\xc3\x89\\r\\nsecond line\"}\n"
              "{\"surat\":1,\"ayat\":3,\"text\":\"caffeine \xe2\x80\x94 \xe2\x80\x9cquoted"
              "\xe2\x80\x9d\"}\n",
              0);
        // The saved form goes back to the bytes of the database, its line break included, and adds
        // one CR LF at the end.
        small("as saved: Windows-1252 and CR LF", {"--show", "1:2", "--as-saved"},
              "001.002 na\xefve CAF\xc9\r\nsecond line\r\n", 0);
        small("colour, every hit, none overlapping",
              {"--search", "caf", "--surat", "2", "--color=always"},
              "002.001 fa\xc3\xa7"
              "ade of the \x1b[01;31m\x1b[Kcaf\x1b[m\x1b[K\xc3\xa9s, "
              "\x1b[01;31m\x1b[Kcaf\x1b[m\x1b[K\xc3\xa9\n",
              0);
        // A search without the accent takes in the accented letter, and the mark must close after
        // the whole letter and not in the middle of it.
        small("loose: accents skipped, the whole accented letter coloured",
              {"--search", "cafe", "--surat", "2", "--color=always"},
              "002.001 fa\xc3\xa7"
              "ade of the \x1b[01;31m\x1b[Kcaf\xc3\xa9\x1b[m\x1b[Ks, "
              "\x1b[01;31m\x1b[Kcaf\xc3\xa9\x1b[m\x1b[K\n",
              0);
        small("loose: a mark is part of its letter for whole words",
              {"--search", "naive", "--word", "--count"}, "1\n", 0);
        // The verse has curly quotes, while the search is typed with straight ones.
        small("loose: double quotes typed straight", {"--search", "\"quoted\"", "--count"}, "1\n",
              0);
        // Matching case also ends the loose reading of accents, so "cafe" no longer finds "café".
        small("case-sensitive: exact", {"--search", "cafe", "--case-sensitive", "--count"}, "0\n",
              1);
        // The search itself holds CR LF. The hit spans the break, which is printed as one space
        // within the coloured stretch.
        small("colour across the line break", {"--search", "É\r\ns", "--color=always"},
              "001.002 na\xc3\xafve CAF\x1b[01;31m\x1b[K\xc3\x89 s\x1b[m\x1b[Kecond line\n", 0);
        // Four records hold "caf": the three of surat 1, "caffeine" among them, and 2:1, which
        // counts once for its two hits.
        small("no colour with --count", {"--search", "caf", "--count", "--color=always"}, "4\n", 0);
        small("no colour unless asked off a terminal", {"--search", "lait", "--color=auto"},
              "001.001 Caf\xc3\xa9 au lait\n", 0);
        small("a run past the end, then a surat by name", {"--show", "1:2-9,al-baqara"},
              "001.002 na\xc3\xafve CAF\xc3\x89 second line\n"
              "001.003 caffeine \xe2\x80\x94 \xe2\x80\x9cquoted\xe2\x80\x9d\n"
              "002.001 fa\xc3\xa7"
              "ade of the caf\xc3\xa9s, caf\xc3\xa9\n",
              0, u"mirvane: surat 1 has 3 ayats; there are no ayats 4 to 9\n"_qs);
        // This record begins with a line feed, so its number does not stand at the front and is
        // not read as a key. The search still finds it, and the line feed is printed as a space.
        small("a record without a key: as found, of no surat", {"--search", "stray"},
              " 003.001 stray, after a line break\n", 0);
        small("a record without a key in JSON", {"--search", "stray", "--json"},
              "{\"surat\":null,\"ayat\":null,\"text\":\"\\n003.001 stray, after a line "
              "break\"}\n",
              0);
        // The surat exists in the catalogue but this database has no keyed record of it, since the
        // stray one does not count. That is an empty answer, status 1, and not a bad request.
        small("a surat the database lacks", {"--show", "3"}, "", 1,
              u"mirvane: the database holds no ayat of surat 3\n"_qs);
    }
    // None of these needs a display (the runs have none).
    void answer() {
        QFETCH(bool, real);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        // The real rows run the command under test; the small ones run the copied program, for the
        // sake of the database beside it.
        const Run seen =
            real ? mirvane(arguments) : run(fixture.filePath(u"mirvane"_qs), arguments);
        QCOMPARE(seen.exitCode, exitCode);
        QCOMPARE(seen.out, out);
        // Anchored at both ends, so that an extra line before or after the message fails the row.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(err));
        QVERIFY(pattern.isValid());
        QVERIFY2(pattern.match(QString::fromUtf8(seen.err)).hasMatch(), seen.err.constData());
        QVERIFY2(!seen.err.contains('\x1b'), "a raw escape on standard error");
    }

    // Each form prints the same verses: a line for each record the saved bytes hold, as one line,
    // a count of them, and their texts in JSON.
    void formats_agree_data() {
        QTest::addColumn<QStringList>("request");
        QTest::newRow("whole-text search") << QStringList{"--search", "the"};
        QTest::newRow("one surat, matching case")
            << QStringList{"--search", "Allah", "--surat", "2", "--case-sensitive"};
        QTest::newRow("whole surat") << QStringList{"--show", "2"};
    }
    // Asks for the same verses in four forms and derives the expected lines and the count from the
    // saved bytes, so that an error in one form shows as a difference from the others.
    void formats_agree() {
        QFETCH(QStringList, request);
        const Run saved = mirvane(request + QStringList{"--as-saved"});
        const Run lines = mirvane(request);
        const Run count = mirvane(request + QStringList{"--count"});
        const Run json = mirvane(request + QStringList{"--json"});
        for (const Run* seen : {&saved, &lines, &count, &json}) {
            QCOMPARE(seen->exitCode, 0);
            QCOMPARE(seen->err, QByteArray());
        }
        QByteArray expected;
        qsizetype verses = 0;
        // Saved: CR LF CR LF before each record; a surat ends with one CR LF more, and the print
        // line with another.
        for (const QByteArray& record : saved.out.split('\r')) {
            // Each piece after a CR begins with the LF of its pair, which is cut off. A record is
            // then told from the blank pieces by its key: seven characters with a dot as the
            // fourth, as in "002.001". The size is tested first, so that text[3] exists when it is
            // read.
            if (const QByteArray text = record.startsWith('\n') ? record.mid(1) : record;
                text.size() > 7 && text[3] == '.') {
                expected += asLine(text);
                ++verses;
            }
        }
        // Without this, a saved answer with no record in it would be compared as an empty text.
        QVERIFY(verses > 0);
        QCOMPARE(lines.out, expected);
        QCOMPARE(count.out, QByteArray::number(verses) + '\n');
        // JSON takes one line for each verse, since a line break inside a text is escaped.
        QCOMPARE(json.out.count('\n'), verses);
        QVERIFY(json.out.startsWith("{\"surat\":") && !json.out.contains('\r'));
    }

    // --word against the rule written out in a regular expression, over every record.
    void wholeWords_matchTheRule() {
        // No letter and no digit may touch the word on either side: "the" counts in "the," but not
        // in "other" or "them".
        const QRegularExpression rule(u"(?<![\\p{L}\\p{N}])the(?![\\p{L}\\p{N}])"_qs,
                                      QRegularExpression::CaseInsensitiveOption);
        QByteArray expected;
        for (const QByteArray& record : records()) {
            if (rule.match(QString::fromLatin1(record)).hasMatch()) {
                expected += asLine(record);
            }
        }
        const Run seen = mirvane({u"--search"_qs, u"the"_qs, u"--word"_qs});
        QCOMPARE(seen.exitCode, 0);
        // The plain search must find more than this one. Otherwise the option could have had no
        // effect and the comparison would prove little.
        QVERIFY(seen.out.count('\n') < mirvane({u"--search"_qs, u"the"_qs}).out.count('\n'));
        QCOMPARE(seen.out, expected);
    }

    // Each row pairs the arguments of the command with the step of the screen that should give the
    // same text. The step is kept as a function and runs in the test itself, not while the rows
    // are built.
    void request_asSaved_printsWhatSaveWrites_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("onScreen");
        QTest::newRow("search, any case")
            << QStringList{"--search", "mercy"}
            << Request([] { return searched(u"mercy"_qs, Compare::Text); });
        QTest::newRow("search one surat, matching case")
            << QStringList{"--search", "Allah", "--case-sensitive", "--surat", "112"}
            << Request([] { return searched(u"Allah"_qs, Compare::Binary, 112); });
        QTest::newRow("search whole words")
            << QStringList{"--search", "the", "--word"} << Request([] {
                   return searched(u"the"_qs, Compare::Text, 0,
                                   text::SubstringFinder::Extent::WholeWord);
               });
        QTest::newRow("search a phrase with a quote")
            << QStringList{"--search", "\"He is Allah"}
            << Request([] { return searched(u"\"He is Allah"_qs, Compare::Text); });
        QTest::newRow("whole surat")
            << QStringList{"--show", "1"} << Request([] { return surat(1); });
        QTest::newRow("one ayat") << QStringList{"--show", "2:255"}
                                  << Request([] { return ayat(2, u"255"_qs); });
        // Both sides get the ayat with its zero, so both have to read "06" as ayat 6.
        QTest::newRow("one ayat, zero-padded")
            << QStringList{"--show", "114:06"} << Request([] { return ayat(114, u"06"_qs); });
    }
    // Makes the text of the results box, has the save writer put it into a file, and compares the
    // bytes of that file with what the command prints. A change to the writer or to the command
    // alone makes the two differ.
    void request_asSaved_printsWhatSaveWrites() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, onScreen);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString saved = folder.filePath(u"saved.txt"_qs);
        // A new file, which needs no backup.
        const platform::PrivateFolder noBackups;
        // The text is written in the encoding of the database it came from, which is what
        // --as-saved has to do as well.
        save::printLineToFile(saved, onScreen(), programDatabase->encoding(),
                              [&]() -> const platform::PrivateFolder& { return noBackups; });
        const QByteArray expected = testsupport::readFile(saved);
        // Two empty results would agree, so the file must hold something first.
        QVERIFY(!expected.isEmpty());

        const Run seen = mirvane(arguments + QStringList{u"--as-saved"_qs});
        QCOMPARE(seen.err, QByteArray());
        QCOMPARE(seen.exitCode, 0);
        // On failure the two sizes are reported, which says more than two long texts cut short.
        QVERIFY2(seen.out == expected,
                 qPrintable(u"printed " + QString::number(seen.out.size()) + u" bytes, saved " +
                            QString::number(expected.size())));
    }

    // Auto colours on a terminal (here script's) whose TERM shows colour, unless NO_COLOR says no.
    void colour_auto_onlyWhereItShows_data() {
        // A null string leaves the variable unset and an empty one sets it to nothing. The rows
        // tell the two apart for NO_COLOR, where an empty value must not turn colour off.
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("noColor");  // null: not set
        QTest::addColumn<bool>("marked");
        QTest::newRow("a terminal") << u"xterm"_qs << QString() << true;
        QTest::newRow("NO_COLOR empty") << u"xterm"_qs << u""_qs << true;
        QTest::newRow("NO_COLOR set") << u"xterm"_qs << u"1"_qs << false;
        QTest::newRow("a dumb terminal") << u"dumb"_qs << QString() << false;
        QTest::newRow("no TERM") << QString() << QString() << false;
    }
    // A pipe is no terminal, so the command runs under script, which gives it one. The environment
    // holds TERM and NO_COLOR as the row asks and nothing else that bears on colour.
    void colour_auto_onlyWhereItShows() {
        QFETCH(QString, term);
        QFETCH(QString, noColor);
        QFETCH(bool, marked);
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
        environment.insert(u"HOME"_qs, home.path());
        if (!term.isNull()) {
            environment.insert(u"TERM"_qs, term);
        }
        if (!noColor.isNull()) {
            environment.insert(u"NO_COLOR"_qs, noColor);
        }
        process.setProcessEnvironment(environment);
        // Here -c takes the command line, -e hands its exit status on and -q leaves out script's
        // own messages, while the transcript goes to /dev/null. The single quotes keep a path with
        // spaces in one piece.
        process.start(u"script"_qs, {u"-qec"_qs, u"'" + command + u"' --search merciful --surat 1",
                                     u"/dev/null"_qs});
        QVERIFY(process.waitForFinished(60000));
        // A terminal turns each line feed into CR LF, so the CRs are taken out before comparing.
        const QByteArray out = process.readAllStandardOutput().replace('\r', "");
        const QByteArray hit = marked ? "\x1b[01;31m\x1b[KMerciful\x1b[m\x1b[K" : "Merciful";
        // The verses 1:1 and 1:3 hold the word twice each, and every one of the four must be
        // marked, or none.
        QCOMPARE(out, "001.001 In the name of Allah, the Entirely " + hit + ", the Especially " +
                          hit + "\n" + "001.003 The Entirely " + hit + ", the Especially " + hit +
                          "\n");
    }

    // A verse's text cannot act on the terminal that shows it: its controls (tab aside) and its
    // changes of direction are shown escaped there, as standard error shows them, and reach a pipe
    // as they stand. A character beyond U+FFFF is one UTF-8 sequence everywhere.
    void verseText_onATerminal_showsControlsEscaped_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QByteArray>("out");
        // Between the letters stand escape, bell, tab, U+009B, U+202E, U+061C, delete and a
        // character beyond U+FFFF. The literals are broken where a letter after a hex escape would
        // be read as one more of its digits.
        const QByteArray raw =
            "a\x1b]0;title\x07"
            "b\tc\xc2\x9b[2Jd\xe2\x80\xae"
            "e\xd8\x9c"
            "f\x7fg\xf0\x9f\x98\x80h";
        const QByteArray shown =
            "a\\x1B]0;title\\x07b\tc\\u{009B}[2Jd\\u{202E}e\\u{061C}f\\x7Fg"
            "\xf0\x9f\x98\x80h";
        QTest::newRow("lines, on a terminal")
            << u"--show=1"_qs << true << "001.001 " + shown + "\n";
        QTest::newRow("lines, to a pipe") << u"--show=1"_qs << false << "001.001 " + raw + "\n";
        // The marks for the hit are real escapes, while the escape that belongs to the verse, just
        // before the hit, is spelt out on the same line.
        QTest::newRow("coloured, on a terminal")
            << u"--search=title"_qs << true
            << "001.001 " +
                   QByteArray(shown).replace("title", "\x1b[01;31m\x1b[Ktitle\x1b[m\x1b[K") + "\n";
        QTest::newRow("as saved, on a terminal")
            << u"--as-saved"_qs << true << "001.001 " + shown + "\n";
        // To a pipe the controls go out unchanged, and so does the CR LF with which a saved text
        // ends.
        QTest::newRow("as saved, to a pipe")
            << u"--as-saved"_qs << false << "001.001 " + raw + "\r\n";
    }
    // Writes a database of one verse and runs the command on it, either under script, which gives
    // it a terminal, or straight into a pipe.
    void verseText_onATerminal_showsControlsEscaped() {
        QFETCH(QString, format);
        QFETCH(bool, terminal);
        QFETCH(QByteArray, out);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"quran.txt"_qs);
        QByteArray record =
            "001.001 a\x1b]0;title\x07"
            "b\tc\xc2\x9b[2Jd\xe2\x80\xae"
            "e\xd8\x9c"
            "f\x7fg\xf0\x9f\x98\x80h";
        // The byte-order mark in front has the database read as UTF-8.
        testsupport::writeFile(path, "\xEF\xBB\xBF" + record + "#");
        QStringList arguments{u"--database"_qs, path, format};
        // The other formats are requests in themselves, but --as-saved only says how to print, so
        // the verse has to be asked for as well.
        if (format == u"--as-saved") {
            arguments << u"--show=1:1"_qs;
        }
        QByteArray seen;
        if (terminal) {
            QProcess process;
            QProcessEnvironment environment;
            environment.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
            environment.insert(u"HOME"_qs, home.path());
            environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
            environment.insert(u"TERM"_qs, u"xterm"_qs);
            process.setProcessEnvironment(environment);
            // Each argument gets its own single quotes through the join: the line reads 'command'
            // '--database' 'path' '--show=1'.
            process.start(u"script"_qs,
                          {u"-qec"_qs, u"'" + command + u"' '" + arguments.join(u"' '") + u"'",
                           u"/dev/null"_qs});
            QVERIFY(process.waitForFinished(60000));
            seen = process.readAllStandardOutput().replace('\r', "");  // the terminal's CR LF
        } else {
            seen = mirvane(arguments).out;
        }
        QCOMPARE(seen, out);
    }

    // Bytes that form no character are read from the command line as the database reads them,
    // one U+FFFD for each longest beginning of a character, so typed they find themselves.
    void typedBytes_readAsTheDatabaseReadsThem_data() {
        // The \x sequences reach bash as text, and bash makes the bytes of them. The database
        // holds those same bytes, so each row asks whether both readings replace them alike: F0 9F
        // cut short is one U+FFFD, while C0 AF is two.
        QTest::addColumn<QString>("typed");  // as bash's $'...' takes it
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("a four-byte character cut short")
            << u"b\\xf0\\x9f c"_qs << QByteArray("001.001 b\xef\xbf\xbd c \xef\xbf\xbd d\n");
        QTest::newRow("a three-byte character cut short")
            << u"\\xe2\\x82 d"_qs << QByteArray("001.001 b\xef\xbf\xbd c \xef\xbf\xbd d\n");
        QTest::newRow("an overlong form, two characters")
            << u"e\\xc0\\xaf f"_qs << QByteArray("001.002 e\xef\xbf\xbd\xef\xbf\xbd f\n");
    }
    void typedBytes_readAsTheDatabaseReadsThem() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, out);
        QTemporaryDir dir;
        const QString path =
            testsupport::writeFile(dir.filePath(u"quran.txt"_qs),
                                   "\xEF\xBB\xBF"
                                   "001.001 b\xf0\x9f c \xe2\x82 d#001.002 e\xc0\xaf f#");
        // QProcess takes its arguments as QString, which cannot carry bytes that are no UTF-8.
        // They are therefore spelt inside the script, while the command and the path are passed as
        // $0 and $1.
        const Run seen =
            run(u"/bin/bash"_qs,
                {u"-c"_qs, u"\"$0\" --database \"$1\" --search $'"_qs + typed + u"'"_qs, command,
                 path});
        QCOMPARE(seen.err, QByteArray());
        QCOMPARE(seen.out, out);
    }

    // JSON that every parser reads back to the verse's own text: each control escaped, C1 too,
    // and the line separators, which some readers of JSON Lines take as line ends.
    void json_controls_parseBackToTheText() {
        QTemporaryDir dir;
        // C0 controls at both ends of their range, a tab, the line separator, two C1 controls, a
        // character beyond U+FFFF, a quote and a backslash: the last two have to be escaped in any
        // JSON.
        const QString text = u"a\u0001b\u001fc\td\u2028e\u0085f\u009bg\U0001F600h\"\\"_qs;
        const QString path = dir.filePath(u"quran.txt"_qs);
        testsupport::writeFile(
            path, testsupport::database({u"001.001 "_qs + text}, text::Encoding::Utf8));
        const Run seen = mirvane({u"--database"_qs, path, u"--show=1:1"_qs, u"--json"_qs});
        QCOMPARE(seen.exitCode, 0);
        // The line feed that ends the output is cut off, as it is the one control that may stand
        // there unescaped. Going by UTF-16 units does no harm, since surrogates lie outside the
        // ranges that are refused.
        for (const QChar c : QString::fromUtf8(seen.out.chopped(1))) {
            QVERIFY2(c >= u' ' && !(c >= u'\u0080' && c <= u'\u009f') && c != u'\u2028',
                     seen.out.constData());
        }
        // The loop above would also accept a control that was simply dropped. Parsing the line
        // shows that each one comes back.
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(seen.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(parsed.object().value(u"text"_qs).toString(), text);
    }

    // The usage names the program mirvane, whatever name it was started by.
    void usage_namesTheProgram() {
        // exec -a starts the command with "s" as its own name, which the usage must not repeat.
        const Run help = run(u"/bin/bash"_qs, {u"-c"_qs, u"exec -a s \"$0\" -h"_qs, command});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("Usage: mirvane [options]\n"), help.out.constData());
        QCOMPARE(help.err, QByteArray());
        const Run wrong = run(u"/bin/bash"_qs, {u"-c"_qs, u"exec -a s \"$0\" --bogus"_qs, command});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains("\n\nUsage: mirvane [options]\n"), wrong.err.constData());
        // After the message and its blank line, standard error must hold the same usage that -h
        // prints. The + 2 steps over the two line breaks, and the check above makes sure they are
        // there for sliced().
        QCOMPARE(wrong.err.sliced(wrong.err.indexOf("\n\n") + 2), help.out);
    }

    // Output that cannot be written is an error, help and version included.
    void output_unwritable_failsSayingSo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("--show") << QStringList{"--show", "1"};
        QTest::newRow("--count") << QStringList{"--search", "the", "--count"};
    }
    // Every write to /dev/full fails for want of space. A short answer may wait in a buffer until
    // the program ends, so the failure has to be noticed at the last flush too and not just at the
    // first write.
    void output_unwritable_failsSayingSo() {
        QFETCH(QStringList, arguments);
        const Run seen = run(command, arguments, u"/dev/full"_qs);
        QCOMPARE(seen.exitCode, 2);
        QCOMPARE(seen.err, QByteArray("mirvane: standard output could not be written: No space "
                                      "left on device\n"));
    }

    // The requests only read: another copy holding the lock stops none of them.
    void request_whileTheScreensRun_answers() {
        // Taken in this process, on the private folder the runs are given through XDG_RUNTIME_DIR
        // and on the database they read. The object has to live until the command has answered.
        platform::InstanceLock screens;
        QVERIFY(QDir(runtime.path()).mkpath(u"mirvane"_qs));
        QVERIFY(!screens.heldByAnother(platform::PrivateFolder::at(runtime.path() + u"/mirvane"),
                                       programFolder + u"/quran.txt"));
        const Run seen = mirvane({u"--show"_qs, u"1:1"_qs});
        QCOMPARE(seen.exitCode, 0);
        QVERIFY(seen.out.startsWith("001.001 "));
    }

    void suratName_asPeopleWriteIt_findsOneSurat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("surat");
        // Each spelling is tried for itself and serves as the name of its row, so a spelling may
        // stand here just once.
        const std::pair<const char*, int> names[] = {
            {"fatiha", 1},
            {"al-fatihah", 1},
            {"baqarah", 2},
            {"cow", 2},
            {"The Cow", 2},
            {"kahf", 18},
            {"yasin", 36},
            {"ya-sin", 36},
            {"an-nas", 114},
            {"rahman", 55},
            {"mulk", 67},
            {"ikhlas", 112},
            {"asr", 103},
            {"alaq", 96},
            {"ankabut", 29},
            {"adiyat", 100},
            {"ala", 87},
            {"araf", 7},
            {"anfal", 8},
            {"YASEEN", 36},
            {"002", 2},
            {"nooh", 71},
            {"al-muzamil", 73},
            // Ways of writing one sound, and a vowel left out.
            {"juma", 62},
            {"kausar", 108},
            {"kauthar", 108},
            {"zilzal", 99},
            {"yousuf", 12},
            {"taubah", 9},
            {"mariam", 19},
            {"baqra", 2},
            {"Bakara", 2},
            {"ad-duha", 93},
            // The word for "surat" before a name or number.
            {"surah yasin", 36},
            {"Surat 36", 36},
            {"soorah al-kahf", 18},
            {"سورة البقرة", 2},
            // Second names; a whole one beats the start of another.
            {"ale imran", 3},
            {"bani israil", 17},
            {"al-mu'min", 40},
            {"ha mim", 41},
            {"bara'ah", 9},
            {"ad-dahr", 76},
            {"al-qital", 47},
            {"alam nashrah", 94},
            {"al-lahab", 111},
            // quran-json's: a translation, with its accents or without, and the Arabic names.
            {"The Opener", 1},
            {"Fâtiha", 1},
            {"Zilzâl", 99},
            {"Корова", 2},
            {"فاتحة", 1},
            {"الفاتحة", 1},
            {"黄牛", 2},
            // Arabic-Indic and extended Arabic-Indic digits.
            {"١", 1},
            {"۱۱۴", 114}};
        for (const auto& [name, surat] : names) {
            // The literals are UTF-8, with Cyrillic, Arabic and Chinese among them, and have to be
            // decoded as such.
            QTest::newRow(name) << QString::fromUtf8(name) << surat;
        }
    }
    // Asks for the first ayat of the surat named. A name that fits no surat or several would end
    // in a message and status 2, so an empty standard error already says that one was found.
    void suratName_asPeopleWriteIt_findsOneSurat() {
        QFETCH(QString, name);
        QFETCH(int, surat);
        const Run seen = mirvane({u"--show"_qs, name + u":1"});
        QCOMPARE(seen.err, QByteArray());
        QCOMPARE(seen.exitCode, 0);
        // The number is padded to three digits: for surat 36 the line must begin with "036.001 ",
        // which is the eight characters compared.
        QCOMPARE(seen.out.left(8),
                 QStringLiteral("%1.001 ").arg(surat, 3, 10, QChar(u'0')).toUtf8());
        QCOMPARE(seen.out.count('\n'), 1);
    }

    void surats_listsTheCatalogueWithTheDatabasesCounts() {
        const Run real = mirvane({u"--surats"_qs});
        QCOMPARE(real.exitCode, 0);
        const QList<QByteArray> lines = real.out.split('\n');
        // 114 lines, and the empty piece that split leaves after the last line feed.
        QCOMPARE(lines.size(), 115);
        QCOMPARE(lines[0], QByteArray("1\tAl-Fatiha\tThe Opening\t7"));
        QCOMPARE(lines[113], QByteArray("114\tAl-Nas\tMankind\t6"));
        int ayats = 0;
        // The fourth field is the number of ayats. Their sum must be the number of records in the
        // file, so that no record is left out or counted for two surats.
        for (const QByteArray& line : lines.first(114)) {
            ayats += line.split('\t').value(3).toInt();
        }
        QCOMPARE(ayats, records().size());
        const Run small = run(fixture.filePath(u"mirvane"_qs), {u"--surats"_qs});
        // Surat 3 has a count of 0 here: the stray record names it, but only after a line break,
        // and so belongs to no surat.
        QVERIFY(
            small.out.startsWith("1\tAl-Fatiha\tThe Opening\t3\n2\tAl-Baqara\tThe Cow\t1\n"
                                 "3\tAl-Imran\tThe Family of Imran\t0\n"));
    }

    // What reaches standard error from outside is escaped, in both programs: typed by bash, so
    // that any byte can be given.
    void standardError_outsideText_escaped_data() {
        QTest::addColumn<QString>("script");  // $0 is the command
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("an option that is not UTF-8")
            << u"\"$0\" $'--\\xff\\e\\x7f'"_qs
            << QByteArray("mirvane: unknown option \"--\\xFF\\x1B\\x7F\"");
        QTest::newRow("a surat name with C1 and line separators")
            << u"\"$0\" --show $'x\\xc2\\x9b\\xe2\\x80\\xa8y'"_qs
            << QByteArray("mirvane: no surat is named \"x\\u{009B}\\u{2028}y\"\n");
        QTest::newRow("a database path with a newline and bidi controls")
            << u"\"$0\" --show 1 --database "
               u"$'/nowhere/\\n\\xe2\\x80\\xae\\xe2\\x81\\xa6\\xd8\\x9c\\xe2\\x80\\x8e\\xe2\\x80\\x8f'"_qs
            << QByteArray(
                   "mirvane: the database "
                   "\"/nowhere/\\x0A\\u{202E}\\u{2066}\\u{061C}\\u{200E}\\u{200F}\" is "
                   "missing\n");
        // With QT_QPA_PLATFORM empty and no arguments the window is asked for, on a display whose
        // name holds an escape and a line feed. The name comes back in the message and must be
        // escaped like anything typed.
        QTest::newRow("a display name, in the window's program")
            << u"DISPLAY=$'\\e[2J:0\\n' QT_QPA_PLATFORM= \"$0\""_qs
            << QByteArray("mirvane: the display \"\\x1B[2J:0\\x0A\" cannot be reached");
    }
    void standardError_outsideText_escaped() {
        QFETCH(QString, script);
        QFETCH(QByteArray, err);
        const Run seen = run(u"/bin/bash"_qs, {u"-c"_qs, script, command});
        // The rows give just the beginning of the message, since some messages go on, as with the
        // usage after an unknown option.
        QVERIFY2(seen.err.startsWith(err), seen.err.constData());
        // Nothing that acts on a terminal, and no byte that is not UTF-8 (read as U+FFFD).
        for (const QChar c : QString::fromUtf8(seen.err)) {
            // U+FFFD is refused along with the controls: it is what a byte that is not UTF-8 would
            // have been decoded to, so finding one means that a raw byte got out.
            const char16_t u = c.unicode();
            QVERIFY2(u == u'\n' || (u >= 0x20 && u != 0x7F && !(u >= 0x80 && u <= 0x9F) &&
                                    !(u >= 0x2028 && u <= 0x202E) && u != 0x061C && u != 0x200E &&
                                    u != 0x200F && !(u >= 0x2066 && u <= 0x2069) && u != 0xFFFD),
                     seen.err.constData());
        }
    }

    // Databases that are no database, the default one or one named, and status 2 for each.
    void database_unusable_failsSayingWhy_data() {
        // A plain word tells the test what to build at the path; anything beginning with a slash
        // is itself the path to be named.
        QTest::addColumn<QString>("place");  // what stands where the database is read
        QTest::addColumn<bool>("named");     // given with --database, or quran.txt beside it
        QTest::addColumn<QString>("err");    // %1: the path
        // A path the user named is quoted in the message; that of the default database is not.
        QTest::newRow("missing") << u"missing"_qs << false << u"the database %1 is missing"_qs;
        QTest::newRow("missing, named")
            << u"missing"_qs << true << u"the database \"%1\" is missing"_qs;
        QTest::newRow("a folder") << u"folder"_qs << false
                                  << u"the database %1 is not a regular file"_qs;
        // Opening a pipe to read it waits for a writer, and /dev/zero has no end. Both must be
        // refused for what they are before anything is read, or the run would hang until it is
        // killed.
        QTest::newRow("a pipe, named")
            << u"fifo"_qs << true << u"the database \"%1\" is not a regular file"_qs;
        QTest::newRow("/dev/zero, named")
            << u"/dev/zero"_qs << true << u"the database \"%1\" is not a regular file"_qs;
        QTest::newRow("empty") << u"empty"_qs << false << u"the database %1 holds no verse"_qs;
        QTest::newRow("garbage, named")
            << u"garbage"_qs << true << u"the database \"%1\" holds no verse"_qs;
        QTest::newRow("only a byte-order mark")
            << u"mark"_qs << false << u"the database %1 holds no verse"_qs;
        QTest::newRow("behind a folder that may not be searched, named")
            << u"closed"_qs << true
            << u"the database \"%1\" cannot be reached (Permission denied)"_qs;
        // This one passes for a regular file and can be opened, but reading its beginning fails,
        // so the error comes up in the read itself.
        QTest::newRow("an input/output error, named")
            << u"/proc/self/mem"_qs << true
            << u"the database \"%1\" cannot be read (Input/output error)"_qs;
    }
    // Puts the thing in question where the database is looked for, then sends a search and a
    // --show to it. Both must end with status 2, print nothing and give the same message.
    void database_unusable_failsSayingWhy() {
        QFETCH(QString, place);
        QFETCH(bool, named);
        QFETCH(QString, err);
        ProgramFolder folder;
        copyProgram(folder);
        QString path = folder.dir.filePath(named ? u"my.txt"_qs : u"quran.txt"_qs);
        if (place == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (place == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (place == u"empty") {
            folder.file(QFileInfo(path).fileName(), {});
        } else if (place == u"garbage") {
            // A hundred thousand bytes without a "#" or a key, so no verse can be made of them.
            folder.file(QFileInfo(path).fileName(), QByteArray(100000, '\x01'));
        } else if (place == u"mark") {
            folder.file(QFileInfo(path).fileName(), "\xEF\xBB\xBF");
        } else if (place == u"closed") {
            QVERIFY(QDir(folder.dir.path()).mkdir(u"closed"_qs));
            path = folder.file(u"closed/my.txt"_qs, "001.001 a#");
            // Closed after the file has been written into it, which would no longer be possible
            // now.
            QVERIFY(QFile::setPermissions(folder.dir.filePath(u"closed"_qs), {}));
        } else if (place != u"missing") {
            path = place;
        }
        // Root searches every folder: the run is then another user's.
        QString program = folder.program();
        // Stays empty except for root, where setpriv becomes the program that is started and these
        // are its options, with the real program after them.
        QStringList prefix;
        if (place == u"closed" && ::geteuid() == 0) {
            // A temporary folder is open to its owner alone. The other user must be able to enter
            // it and run the program, so that the closed folder inside is what stops the run.
            QVERIFY(QFile::setPermissions(folder.dir.path(), QFile::permissions(folder.dir.path()) |
                                                                 QFile::ReadOther |
                                                                 QFile::ExeOther));
            prefix = {u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs, program};
            program = u"/usr/bin/setpriv"_qs;
        }
        for (const QStringList& request :
             {QStringList{u"--search"_qs, u"a"_qs}, QStringList{u"--show"_qs, u"1"_qs}}) {
            QStringList arguments = prefix + request;
            if (named) {
                arguments << u"--database"_qs << path;
            }
            const Run seen = run(program, arguments);
            QCOMPARE(seen.exitCode, 2);
            QCOMPARE(seen.out, QByteArray());
            QCOMPARE(QString::fromUtf8(seen.err), u"mirvane: " + err.arg(path) + u'\n');
        }
    }

    // --database and --translation choose the database; --translations lists the index beside
    // the program.
    void database_chosen_answersOnIt_data() {
        // %1 stands for the folder of the program, both in the arguments and in the message. The
        // folder is made anew for each row, so the path is put in by the test.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");  // %1: the program's folder
        const QByteArray french = "001.001 Au nom d'Allah\n";
        QTest::newRow("--database") << QStringList{"--database", "%1/other.txt", "--show", "1:1"}
                                    << french << 0 << QString();
        QTest::newRow("--database=")
            << QStringList{"--show", "1:1", "--database=%1/other.txt"} << french << 0 << QString();
        QTest::newRow("--translation")
            << QStringList{"--translation", "fr", "--search", "nom"} << french << 0 << QString();
        // The index gives quran.txt for "en", so the default database can be chosen by its code as
        // well.
        QTest::newRow("--translation en")
            << QStringList{"--translation=en", "--show", "1:1", "--count"} << QByteArray("1\n") << 0
            << QString();
        // Four of the six fields of the index are listed; the language's name for itself and the
        // file are left out.
        QTest::newRow("--translations") << QStringList{"--translations"}
                                        << QByteArray(
                                               "en\tEnglish\tSaheeh International\ttanzil.net\n"
                                               "fr\tFrench\tMuhammad Hamidullah\tquranenc.com\n")
                                        << 0 << QString();
        QTest::newRow("an unknown code")
            << QStringList{"--translation", "xx", "--show", "1"} << QByteArray() << 2
            << u"mirvane: no translation has the code \"xx\" (mirvane --translations lists "
               u"them)\n"_qs;
        QTest::newRow("both") << QStringList{"--translation", "fr", "--database", "a",
                                             "--show",        "1"}
                              << QByteArray() << 2
                              << u"mirvane: --database and --translation exclude one another\n"_qs;
        QTest::newRow("--translation twice")
            << QStringList{"--translation", "fr", "--translation", "fr", "--show", "1"}
            << QByteArray() << 2 << u"mirvane: --translation is given more than once\n"_qs;
    }
    void database_chosen_answersOnIt() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        ProgramFolder folder;
        copyProgram(folder);
        // Says something else than the two French files, so that an answer taken from the default
        // database by mistake would show.
        folder.file(u"quran.txt"_qs, testsupport::database({u"001.001 In the name"_qs}));
        folder.file(u"other.txt"_qs, testsupport::database({u"001.001 Au nom d'Allah"_qs}));
        folder.file(u"quran-fr.txt"_qs, testsupport::database({u"001.001 Au nom d'Allah"_qs}));
        // Six fields on a line with tabs between them, the code first and the file last. The file
        // is named without a folder and is looked for beside the program.
        folder.file(u"translations.tsv"_qs,
                    "en\tEnglish\tEnglish\tSaheeh International\ttanzil.net\tquran.txt\n"
                    "fr\tFrench\tFran\xc3\xa7"
                    "ais\tMuhammad Hamidullah\tquranenc.com\tquran-fr.txt\n");
        for (QString& argument : arguments) {
            argument.replace(u"%1"_qs, folder.dir.path());
        }
        const Run seen = run(folder.program(), arguments);
        QCOMPARE(QString::fromUtf8(seen.err), err.arg(folder.dir.path()));
        QCOMPARE(seen.out, out);
        QCOMPARE(seen.exitCode, exitCode);
    }

    // An index that cannot be used must fail both the request that lists it and the one that
    // chooses from it, with the same message. A damaged line is told by its number, counted from
    // 1.
    void translations_indexUnusable_failsSayingWhy_data() {
        QTest::addColumn<QByteArray>("index");  // null: none
        QTest::addColumn<QString>("err");       // %1: the index's path
        QTest::newRow("none") << QByteArray() << u"the list of translations %1 is missing"_qs;
        QTest::newRow("five fields") << QByteArray("en\tEnglish\tEnglish\tSaheeh\tquran.txt\n")
                                     << u"the list of translations %1 is damaged at line 1"_qs;
        // The file field leads out of the program's folder, which makes the line damaged even
        // though it has six fields. The first line is sound, so the number given must be 2.
        QTest::newRow("a file in another folder")
            << QByteArray(
                   "en\tEnglish\tEnglish\tSaheeh\ttanzil.net\tquran.txt\n"
                   "xx\tX\tX\tX\tX\t../../etc/passwd\n")
            << u"the list of translations %1 is damaged at line 2"_qs;
        // 300 KB, above the 256 KB that the message allows.
        QTest::newRow("too large") << QByteArray(300 * 1024, 'x')
                                   << u"the list of translations %1 is not a regular file of at "
                                      u"most 256 KB"_qs;
    }
    void translations_indexUnusable_failsSayingWhy() {
        QFETCH(QByteArray, index);
        QFETCH(QString, err);
        ProgramFolder folder;
        copyProgram(folder);
        const QString path = folder.dir.filePath(u"translations.tsv"_qs);
        // A null index means no file at all, which is not the same as an empty one.
        if (!index.isNull()) {
            folder.file(u"translations.tsv"_qs, index);
        }
        // The second request names "xx", the very code on the damaged line of one row: the index
        // must be refused before the code is used.
        for (const QStringList& arguments :
             {QStringList{u"--translations"_qs},
              QStringList{u"--translation"_qs, u"xx"_qs, u"--show"_qs, u"1"_qs}}) {
            const Run seen = run(folder.program(), arguments);
            QCOMPARE(seen.exitCode, 2);
            QCOMPARE(QString::fromUtf8(seen.err), u"mirvane: " + err.arg(path) + u'\n');
        }
    }

    // With only the database's options, the window's program starts with them, word for word.
    void databaseOptionsAlone_startTheScreensWithThem() {
        ProgramFolder folder;
        copyProgram(folder);
        // A script takes the place of the window's program and prints each argument in brackets.
        // They show where one argument ends and the next begins, so "my file.txt" split at its
        // space would be seen.
        const QString screens =
            folder.file(u"mirvane-screens"_qs, "#!/bin/sh\nprintf '[%s]' \"$@\"\n");
        QVERIFY(QFile::setPermissions(screens, QFile::ReadOwner | QFile::ExeOwner));
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
        // There is no display, so a platform that needs none is named; otherwise the command could
        // stop before it starts the script.
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        process.setProcessEnvironment(environment);
        process.start(folder.program(),
                      {u"--database=my file.txt"_qs, u"--translation"_qs, u"fr"_qs});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardOutput(),
                 QByteArray("[--database=my file.txt][--translation][fr]"));
    }

    // The window's program reads the same options and refuses, before any window, what it cannot
    // take.
    void screens_refuseWhatIsNotTheirs_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("a request") << QStringList{u"--search"_qs, u"x"_qs}
                                   << QByteArray(
                                          "mirvane: the window takes only --database or "
                                          "--translation\n");
        QTest::newRow("both database options")
            << QStringList{u"--database=a"_qs, u"--translation"_qs, u"b"_qs}
            << QByteArray("mirvane: --database and --translation exclude one another\n");
    }
    // Started without a display, so a refusal that came only after connecting to one would give
    // another message.
    void screens_refuseWhatIsNotTheirs() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        const Run seen = run(programFolder + u"/mirvane-screens"_qs, arguments);
        QCOMPARE(seen.exitCode, 2);
        QCOMPARE(seen.err, err);
        QVERIFY(seen.out.isEmpty());
    }

    // As saved, in the database's own encoding: UTF-8 without its mark from a UTF-8 one.
    void asSaved_utf8Database_writesUtf8() {
        ProgramFolder folder;
        copyProgram(folder);
        folder.file(u"quran.txt"_qs,
                    testsupport::database(
                        {u"001.001 Caf\u00e9 \u0628\u0633\u0645"_qs, u"001.002 second"_qs},
                        text::Encoding::Utf8));
        // One ayat is the verse and one CR LF. There is no byte-order mark in front, though the
        // database has one.
        const Run ayat = run(folder.program(), {u"--show"_qs, u"1:1"_qs, u"--as-saved"_qs});
        QCOMPARE(ayat.out, QByteArray("001.001 Caf\xc3\xa9 \xd8\xa8\xd8\xb3\xd9\x85\r\n"));
        // In a surat two CR LF stand before each record. After the last one comes a CR LF that
        // ends the surat, and another from the printed line.
        const Run surat = run(folder.program(), {u"--show"_qs, u"1"_qs, u"--as-saved"_qs});
        QCOMPARE(surat.out, QByteArray("\r\n\r\n001.001 Caf\xc3\xa9 \xd8\xa8\xd8\xb3\xd9\x85"
                                       "\r\n\r\n001.002 second\r\n\r\n"));
        // A search also has two CR LF before each record, but just one at the end.
        const Run search = run(folder.program(), {u"--search"_qs, u"caf"_qs, u"--as-saved"_qs});
        QCOMPARE(search.out,
                 QByteArray("\r\n\r\n001.001 Caf\xc3\xa9 \xd8\xa8\xd8\xb3\xd9\x85\r\n"));
    }

    // Memory that runs out is said to, not blamed on the database: one record far larger than the
    // memory allowed (the growing record takes about 300 MB of address space; the program itself
    // runs in under 100 MB).
    void request_outOfMemory_saysSo() {
#ifdef MIRVANE_SANITIZE
        QSKIP("the sanitizers reserve more address space than any limit would leave");
#endif
        ProgramFolder folder;
        copyProgram(folder);
        QFile huge(folder.dir.filePath(u"quran.txt"_qs));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The file is only stretched, so it takes hardly any time to make. With no "#" in it, all
        // 60 MB are one record, which in UTF-16 is about 120 MB before any room to grow.
        QVERIFY(huge.resize(60 * 1024 * 1024));  // zeros, no "#"
        huge.close();
        // 200000 KB is enough for the program to start but not for the record to grow in.
        const Run seen = within(200000, folder.program(), {u"--search"_qs, u"a"_qs});
        QCOMPARE(seen.exitCode, 2);
        QCOMPARE(seen.err, QByteArray("mirvane: out of memory\n"));
    }

    // A surat or a run is printed as it is read, and what a later reference needs is kept as a
    // copy of each verse alone: memory follows the longest verse, not the surat, in every form.
    // Each row runs under a limit on the address space and is compared with the same request over
    // a small database: the same records without the verse of 4 Mi characters before them, or
    // one block of surat 2's where the large database repeats it 2000 times.
    void show_longSurat_memoryFollowsTheLongestVerse_data() {
        // Tells the two shapes of large database apart: one long verse before 300 short ones,
        // which tests what is kept of it, or very many short verses, which tests whether they pile
        // up.
        QTest::addColumn<bool>("manyVerses");  // surat 2 of 2 M verses, or 300 after a long verse
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("repeats");  // the small database's answer, that many times
        const auto longVerse = [](const char* name, const QStringList& arguments) {
            QTest::newRow(name) << false << arguments << 1;
        };
        longVerse("a surat", {"--show", "2"});
        longVerse("a surat in JSON", {"--show", "2", "--json"});
        longVerse("a surat in colour", {"--show", "2", "--color=always"});
        longVerse("a surat as saved", {"--show", "2", "--as-saved"});
        longVerse("a run", {"--show", "2:1-300"});
        // Surat 3 is asked for first but comes later in the file, so surat 2 has to be held until
        // 3 has been printed. The rows that begin with "3," all use this to force verses into
        // memory.
        longVerse("a surat kept for later", {"--show", "3,2"});
        longVerse("a run kept for later", {"--show", "3,2:1-300"});
        // Grows into "3,2:1,2,3" and so on to 60. The bare numbers belong to surat 2, so this is
        // sixty single references and not a run.
        QString ayats = u"3,2:1"_qs;
        for (int ayat = 2; ayat <= 60; ++ayat) {
            ayats += u',' + QString::number(ayat);
        }
        longVerse("ayats kept for later", {"--show", ayats});
        // 999 verses repeated 2000 times are close to two million, and a whole surat prints them
        // all.
        QTest::newRow("two million verses") << true << QStringList{"--show", "2"} << 2000;
        QTest::newRow("two million verses in JSON")
            << true << QStringList{"--show", "2", "--json"} << 2000;
        // An ayat or a run takes the first record of each key, so the repeated blocks add nothing
        // and the answer is that of a single block.
        QTest::newRow("the first two of two million")
            << true << QStringList{"--show", "2:1-2"} << 1;
        QTest::newRow("a run of 999 of two million")
            << true << QStringList{"--show", "2:1-999"} << 1;
    }
    void show_longSurat_memoryFollowsTheLongestVerse() {
#ifdef MIRVANE_SANITIZE
        QSKIP("the sanitizers reserve more address space than any limit would leave");
#endif
        QFETCH(bool, manyVerses);
        QFETCH(QStringList, arguments);
        QFETCH(int, repeats);
        QByteArray block;
        // Ayats go up to 999, the largest number that three digits of a key can hold.
        if (manyVerses) {
            for (int ayat = 1; ayat <= 999; ++ayat) {
                block += data::VerseKey{2, ayat}.text().toLatin1() + " v#";
            }
        } else {
            for (int ayat = 1; ayat <= 300; ++ayat) {
                block += data::VerseKey{2, ayat}.text().toLatin1() + " short " +
                         QByteArray::number(ayat) + '#';
            }
        }
        // The long verse is itself 1:1, so the database that has it needs no other beginning. With
        // many verses both files begin with this short one.
        const QByteArray first = manyVerses ? "001.001 first#" : "";
        // 4 << 20 letters take 8 MB in UTF-16. Were each verse kept with a buffer once grown to
        // that size, sixty of them would need 480 MB, far beyond the 150000 KB allowed below.
        const QByteArray large =
            manyVerses ? block.repeated(2000) : "001.001 " + QByteArray(4 << 20, 'a') + '#' + block;
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString small = testsupport::writeFile(folder.filePath(u"small.txt"_qs),
                                                     first + block + "003.001 end#");
        const QString path = testsupport::writeFile(folder.filePath(u"large.txt"_qs),
                                                    first + large + "003.001 end#");

        // Run without a limit on the small file, to learn what the answer should be.
        const Run expected = mirvane(QStringList{u"--database"_qs, small} + arguments);
        QCOMPARE(expected.exitCode, 0);
        QVERIFY(!expected.out.isEmpty());
        const Run seen = within(150000, command, QStringList{u"--database"_qs, path} + arguments);
        QCOMPARE(seen.err, QByteArray());
        QCOMPARE(seen.exitCode, 0);
        // The outputs can run to many megabytes, so a failure tells their sizes and not their
        // text.
        QVERIFY2(seen.out == expected.out.repeated(repeats),
                 qPrintable(u"printed " + QString::number(seen.out.size()) + u" bytes, not " +
                            QString::number(expected.out.size() * repeats)));
    }

    // The loose reading of a long verse takes a few times the verse, however many marks stand on
    // one letter, however many hits a coloured line marks, and in both readings of the dagger
    // alef: a verse of 16 Mi UTF-16 units (32 MB) is searched under a limit on the address space
    // of about ten times that, the program's own 50 MB in it, and prints what it prints without
    // the limit.
    void search_longVerseOfMarks_memoryFollowsTheVerse_data() {
        QTest::addColumn<QByteArray>("verse");
        QTest::addColumn<QStringList>("arguments");
        // 16 << 20 marks with no letter before them. Each takes two bytes in UTF-8 as in UTF-16,
        // hence the 32 MB.
        const QByteArray marks = QString(16 << 20, QChar(0x064E)).toUtf8();
        // Half as many pairs of a letter and a mark give a verse of the same length, but with a
        // new letter at every second unit.
        const QByteArray lettersWithMarks =
            QStringLiteral("\u0628\u064E").repeated(8 << 20).toUtf8();
        QTest::newRow("marks on one letter")
            << marks << QStringList{"--search", "\u064E", "--count"};
        QTest::newRow("marks on one letter, coloured")
            << marks << QStringList{"--search", "\u064E", "--color=always"};
        QTest::newRow("letters with marks")
            << lettersWithMarks << QStringList{"--search", "\u0628\u064E", "--count"};
        QTest::newRow("letters with marks, coloured")
            << lettersWithMarks << QStringList{"--search", "\u0628\u064E", "--color=always"};
        // Both readings of the dagger alef: dropped, and read as an alef.
        const QByteArray daggers = QStringLiteral("\u0628\u0670").repeated(8 << 20).toUtf8();
        QTest::newRow("dagger alefs, coloured")
            << daggers << QStringList{"--search", "\u0628", "--color=always"};
        // No alef is written in this verse, so the search succeeds only through the reading that
        // takes the dagger for one.
        QTest::newRow("dagger alefs read as alefs")
            << daggers << QStringList{"--search", "\u0627", "--count"};
    }
    void search_longVerseOfMarks_memoryFollowsTheVerse() {
#ifdef MIRVANE_SANITIZE
        QSKIP("the sanitizers reserve more address space than any limit would leave");
#endif
        QFETCH(QByteArray, verse);
        QFETCH(QStringList, arguments);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The verse has no key, which a search does not need. The mark in front has it read as
        // UTF-8.
        const QString path =
            testsupport::writeFile(folder.filePath(u"long.txt"_qs), "\xEF\xBB\xBF" + verse + '#');
        // The same command without a limit must succeed first; its output is what the limited run
        // has to repeat.
        const Run expected = mirvane(QStringList{u"--database"_qs, path} + arguments);
        QCOMPARE(expected.exitCode, 0);
        const Run seen = within(330000, command, QStringList{u"--database"_qs, path} + arguments);
        QCOMPARE(seen.err, QByteArray());
        QCOMPARE(seen.exitCode, 0);
        QVERIFY(seen.out == expected.out);
    }

    // Each record is asked its surat once: listing the surats, or printing all 114 of them, over
    // ten million empty records costs about what a search of them does (once it was 50 times as
    // much). The fastest of three runs of each, so that a busy machine slows both alike.
    void surats_eachRecordAskedOnce_costAboutASearch_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Builds "1,2,3" and so on to 114, so that every surat is a reference of its own. Asking
        // each record about each reference would then cost over a hundred times the work.
        QString all = u"1"_qs;
        for (int surat = 2; surat <= 114; ++surat) {
            all += u',' + QString::number(surat);
        }
        QTest::newRow("--surats") << QStringList{"--surats"} << 0;
        // The file has a verse of surat 1 alone. The other surats are missing, but something was
        // found, so the status is 0.
        QTest::newRow("every surat shown") << QStringList{"--show", all, "--count"} << 0;
    }
    void surats_eachRecordAskedOnce_costAboutASearch() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Each "#" ends a record, so these are ten million empty ones after a single verse. With
        // no text to search, the time goes into reading records and asking for their surat.
        const QString path = testsupport::writeFile(folder.filePath(u"empty.txt"_qs),
                                                    "001.001 one#" + QByteArray(10'000'000, '#'));
        // Gives the shortest time in milliseconds, or -1 as soon as a run ends with another status
        // than expected, so that a run that failed early is not taken for a quick one.
        const auto fastest = [&](const QStringList& request, int status) {
            qint64 best = std::numeric_limits<qint64>::max();
            for (int i = 0; i < 3; ++i) {
                QElapsedTimer timer;
                timer.start();
                const Run seen = mirvane(QStringList{u"--database"_qs, path} + request);
                best = std::min(best, timer.elapsed());
                if (seen.exitCode != status) {
                    return qint64(-1);
                }
            }
            return best;
        };
        // The text is nowhere in the file, so every record is gone through and the status is 1.
        const qint64 search = fastest({u"--search"_qs, u"zzqq"_qs, u"--count"_qs}, 1);
        const qint64 request = fastest(arguments, exitCode);
        QVERIFY(search >= 0 && request >= 0);
        // Room for four times the search and 50 ms more, which matters when both are short: after
        // a search of 200 ms the request may take 850.
        QVERIFY2(request <= 4 * search + 50,
                 qPrintable(QString::number(request) + u" ms against " + QString::number(search) +
                            u" ms for a search"));
    }

    // The program alone in a folder, without its database: the path it looked for, and status 2.
    void request_databaseMissing_failsNamingThePath() {
        const QTemporaryDir folder;
        const QString program = folder.path() + u"/mirvane";
        QVERIFY(QFile::copy(programFolder + u"/mirvane", program));
        const Run seen = run(program, {u"--show"_qs, u"1"_qs});
        QCOMPARE(seen.exitCode, 2);
        QCOMPARE(seen.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(seen.err),
                 u"mirvane: the database " + folder.path() + u"/quran.txt is missing\n");
    }
};

// Takes its own two arguments out and leaves the rest to Qt Test. A QCoreApplication is enough, as
// the tests open no window themselves and so need no display either.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // The count includes the name of the test program, so 3 means that both arguments are there.
    if (arguments.size() < 3) {
        qCritical("usage: tst_commandline <command> <program folder> [test options]");
        return 2;
    }
    // Taking out the command moves the folder up to index 1, so the same index is read twice, and
    // in this order. The name of the program stays at 0, where qExec expects it.
    command = arguments.takeAt(1);
    programFolder = arguments.takeAt(1);
    CommandLineTest test;
    // The result is 0 when every test passed, so it can serve as the exit status.
    return QTest::qExec(&test, arguments);
}

#include "tst_commandline.moc"
