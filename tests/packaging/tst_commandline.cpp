// SPDX-License-Identifier: GPL-3.0-or-later
// The installed command line, run as a user runs it: without a display, with a runtime folder and
// home of the test's own. Each request's standard output is compared with the file that saving
// the same request from its screen writes, the screens worked in this process over the same
// database. Run with the installed tree's root (the folder holding bin/) as its one argument.
#include "Fixture.h"
#include "ProgramDriver.h"
#include "platform/InstanceLock.h"
#include "platform/PrivateFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Set once by main before any test runs, then only read. Paths are made by appending to it, such
// as root + "/bin/mirvane".
QString root;  // the installed tree

// What a finished process left behind. The -1 stands for a run that did not end normally; an exit
// status lies between 0 and 255, so no comparison with an expected status can pass by accident.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

using Request = std::function<void(ProgramDriver&)>;

}  // namespace

// Lets QTest carry a Request in a data column and QFETCH take it out again. The macro specialises
// a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class CommandLineTest : public QObject {
    Q_OBJECT

    // The program's own folder of every run; its lock, when it takes one, goes there.
    QTemporaryDir runtime;
    QTemporaryDir home;

    // Runs a program to its end and collects both streams. A program that fails to start, crashes
    // or takes over 60 seconds comes back as a default Run, with status -1 and nothing printed.
    Run run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        // Begins empty rather than as a copy of this process's environment. That keeps out the
        // display variables and also the QT_QPA_PLATFORM that main sets, which would otherwise
        // give the program an offscreen display.
        QProcessEnvironment environment;
        environment.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
        environment.insert(u"HOME"_qs, home.path());
        environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            // Harmless when the process has already ended; the second wait lets a killed one be
            // reaped before QProcess is destroyed.
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    Run mirvane(const QStringList& arguments) const {
        return run(root + u"/bin/mirvane", arguments);
    }

private slots:
    // QTest calls this before the first test. The runtime folder is cut down to mode 0700, because
    // a runtime folder open to others is passed over in favour of home, and the lock test relies
    // on runtime/mirvane being the folder in use.
    void initTestCase() {
        QVERIFY(runtime.isValid() && home.isValid());
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Each row pairs command line arguments with the same request made on the screens, so a new
    // option needs both halves to be covered.
    void request_printsWhatSaveWrites_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("onScreen");
        QTest::newRow("search, any case")
            << QStringList{"--search", "mercy"}
            << Request([](ProgramDriver& p) { p.searchWholeText(u"mercy"_qs); });
        QTest::newRow("search one surat, matching case")
            << QStringList{"--search", "Allah", "--case-sensitive", "--surat", "112"}
            << Request([](ProgramDriver& p) { p.searchInSurat(u"Allah"_qs, 112, true); });
        // The arguments go to the program as a list with no shell between, so the lone quote
        // reaches it as typed.
        QTest::newRow("search a phrase with a quote")
            << QStringList{"--search", "\"He is Allah"}
            << Request([](ProgramDriver& p) { p.searchWholeText(u"\"He is Allah"_qs); });
        QTest::newRow("whole surat")
            << QStringList{"--show", "1"} << Request([](ProgramDriver& p) { p.showSurat(1); });
        QTest::newRow("one ayat") << QStringList{"--show", "2:255"}
                                  << Request([](ProgramDriver& p) { p.showAyat(2, u"255"_qs); });
        // The ayat is handed to the screen as text, so "06" keeps its zero there just as it does
        // in "114:06".
        QTest::newRow("one ayat, zero-padded")
            << QStringList{"--show", "114:06"}
            << Request([](ProgramDriver& p) { p.showAyat(114, u"06"_qs); });
    }
    void request_printsWhatSaveWrites() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, onScreen);
        const QByteArray database = testsupport::readFile(root + u"/share/mirvane/quran.txt"_qs);
        QVERIFY(!database.isEmpty());
        ProgramDriver program(database);
        // The request has to be worked before save, which writes what it found.
        onScreen(program);
        const QString saved = program.folder() + u"/saved.txt";
        program.save(saved);
        const QByteArray expected = testsupport::readFile(saved);
        // Without this, a save that wrote nothing would match a program that printed nothing.
        QVERIFY(!expected.isEmpty());

        const Run seen = mirvane(arguments);
        // Compared ahead of the status, so that a failing run shows the program's own message
        // first.
        QCOMPARE(seen.err, QByteArray());
        QCOMPARE(seen.exitCode, 0);
        // The match is byte for byte, but a failure reports just the two sizes instead of printing
        // whole texts.
        QVERIFY2(seen.out == expected,
                 qPrintable(u"printed " + QString::number(seen.out.size()) + u" bytes, saved " +
                            QString::number(expected.size())));
    }

    // Status 0 is an answer, 1 a well-formed request that yields nothing or screens that cannot
    // open, 2 a command line that is refused. An empty out or err means that stream must stay
    // empty.
    void answer_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");  // the start of standard output
        QTest::addColumn<QByteArray>("err");  // the start of standard error
        QTest::addColumn<int>("errLines");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: mirvane [")
                                << QByteArray() << 0;
        // The version macro is joined to its neighbours as adjacent string literals, so it must
        // itself expand to a literal.
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << QByteArray("mirvane " MIRVANE_VERSION "\n")
            << QByteArray() << 0;
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QByteArray()
            << QByteArray("mirvane: Unknown option 'bogus'.\n\nUsage: mirvane [") << -1;
        QTest::newRow("stray argument") << QStringList{"quran.txt"} << 2 << QByteArray()
                                        << QByteArray("mirvane: Unexpected argument") << -1;
        QTest::newRow("nothing found")
            << QStringList{"--search", "zzqqzz"} << 1 << QByteArray() << QByteArray() << 0;
        // Surat 1 has seven ayats, so 1:8 is well formed but absent: status 1 and silence. Surat
        // 115 in the next row is past the last, 114, and is an error with status 2.
        QTest::newRow("no such ayat")
            << QStringList{"--show", "1:8"} << 1 << QByteArray() << QByteArray() << 0;
        QTest::newRow("surat out of range") << QStringList{"--show", "115"} << 2 << QByteArray()
                                            << QByteArray("mirvane: --show takes") << 1;
        // Four digits are refused even though 0255 would be 255; the zero-padded 114:06 above is
        // accepted.
        QTest::newRow("ayat too long") << QStringList{"--show", "2:0255"} << 2 << QByteArray()
                                       << QByteArray("mirvane: the ayat number") << 1;
        QTest::newRow("empty search") << QStringList{"--search", "  "} << 2 << QByteArray()
                                      << QByteArray("mirvane: the text to search is empty") << 1;
        QTest::newRow("--surat without --search")
            << QStringList{"--show", "1", "--surat", "2"} << 2 << QByteArray()
            << QByteArray("mirvane: --surat and --case-sensitive go with --search") << 1;
        QTest::newRow("screens without a display")
            << QStringList{} << 1 << QByteArray()
            << QByteArray("mirvane: there is no display to open the window on") << 1;
    }
    // None of these needs a display (the runs have none); -1 lines: the usage follows.
    void answer() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, errLines);
        const Run seen = mirvane(arguments);
        QCOMPARE(seen.exitCode, exitCode);
        // Every text starts with an empty prefix, so the second half is what makes an empty
        // expectation mean that nothing was printed.
        QVERIFY2(seen.out.startsWith(out) && (out.isEmpty() == seen.out.isEmpty()),
                 seen.out.left(200).constData());
        QVERIFY2(seen.err.startsWith(err) && (err.isEmpty() == seen.err.isEmpty()),
                 seen.err.constData());
        // Counts newlines, so 1 asks for a single message line that is properly ended.
        if (errLines >= 0) {
            QCOMPARE(seen.err.count('\n'), errLines);
        }
    }

    // The requests only read: another copy holding the lock stops none of them.
    void request_whileTheScreensRun_answers() {
        // Holds the lock until the test returns, so it is still held while the program runs below.
        platform::InstanceLock screens;
        // Succeeds as well when an earlier run has already made the folder, so the tests may run
        // in any order.
        QVERIFY(QDir(runtime.path()).mkpath(u"mirvane"_qs));
        // A false answer means this process has now taken the lock, in the folder the program
        // would use for its own.
        QVERIFY(!screens.heldByAnother(platform::PrivateFolder::at(runtime.path() + u"/mirvane")));
        const Run seen = mirvane({u"--show"_qs, u"1:1"_qs});
        QCOMPARE(seen.exitCode, 0);
        QVERIFY(seen.out.startsWith("001.001 "));
    }

    // The program alone in a folder, without its database: the path it looked for, and status 2.
    void request_databaseMissing_failsNamingThePath() {
        const QTemporaryDir folder;
        const QString program = folder.path() + u"/mirvane";
        // QFile::copy carries the permissions over, so the copy can be executed. It is the program
        // under libexec, not bin/mirvane, and it looks for quran.txt beside itself.
        QVERIFY(QFile::copy(root + u"/libexec/mirvane/mirvane", program));
        const Run seen = run(program, {u"--show"_qs, u"1"_qs});
        QCOMPARE(seen.exitCode, 2);
        QCOMPARE(seen.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(seen.err),
                 u"mirvane: the database " + folder.path() + u"/quran.txt is missing\n");
    }
};

int main(int argc, char* argv[]) {
    // The screens of the comparison are drawn offscreen; the runs of the command get no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built after the platform is set, since Qt picks its platform plugin in this constructor.
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        qCritical("usage: tst_commandline <installed root> [test options]");
        return 2;
    }
    // Taken out of the list because QTest would read it as the name of a test to run. From {tst,
    // /opt/tree, -v2}, root becomes /opt/tree and QTest gets {tst, -v2}.
    root = arguments.takeAt(1);
    CommandLineTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_commandline.moc"
