// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"
// Start-up under faults: a lock left by a killed copy, copies started together, a lock that cannot
// be taken, closed standard descriptors, a display that cannot be reached, a runtime folder that
// will not do and no /proc. Each copy of the program runs in a process of its own; the last four
// run the built programs themselves, copied beside a database of their own.
#include "AppFixture.h"
#include "ProgramCopy.h"
#include "platform/InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <functional>

using testsupport::screens::AppFixture;
using testsupport::screens::ProgramCopy;

namespace {

const QString kRefused =
    QStringLiteral("Error ! | Sorry ! Another instance of this application is already running.");
const QString kEnded = QStringLiteral("ended (exit code 1)");
const QString kStarted = QStringLiteral("started");
const QString kNoOwnFolder = QStringLiteral(
    "mirvane: the program's own folder cannot be found (/proc/self/exe cannot be read)");
// The child could not be made what the test needs (no /proc, another user).
constexpr int kCannotPrepare = 77;
constexpr uid_t kNobody = 65534;

// The command and the screens' program copied into a folder of their own beside a small database,
// run with a runtime folder of their own, so that nothing of the user's is met or touched.
struct InstalledCopy {
    InstalledCopy() {
        const QString built = QCoreApplication::applicationDirPath();
        for (const QString& program : {u"mirvane"_qs, u"mirvane-screens"_qs}) {
            copied = copied && QFile::copy(built + u'/' + program, folder.filePath(program));
        }
        QFile database(folder.filePath(u"quran.txt"_qs));
        copied =
            copied && database.open(QIODevice::WriteOnly) && database.write("001.001 x#") == 10;
    }

    // Started with env over a bare environment, and modify run in the child before the program.
    void start(QProcess& process, const QStringList& arguments, const QStringList& env,
               const std::function<void()>& modify = {}) const {
        QProcessEnvironment environment;
        environment.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
        environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
        for (const QString& entry : env) {
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        }
        process.setProcessEnvironment(environment);
        if (modify) {
            process.setChildProcessModifier(modify);
        }
        process.start(folder.filePath(u"mirvane"_qs), arguments);
    }

    QTemporaryDir folder;
    QTemporaryDir runtime;
    bool copied = true;
};

QString linkAt(const QString& path) {
    return QFileInfo(path).symLinkTarget();
}

}  // namespace

class StartupFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void staleLockOfAKilledCopy_isTakenOver() {
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        ProgramCopy first(fixture.hooks);
        QCOMPARE(first.outcome(), QStringList{kStarted});
        ProgramCopy whileItRuns(fixture.hooks);
        QCOMPARE(whileItRuns.outcome(), (QStringList{kRefused, kEnded}));

        first.kill();
        QVERIFY(QFile::exists(testsupport::lockFileIn(fixture.hooks.privateDir())));  // left behind
        ProgramCopy next(fixture.hooks);
        QCOMPARE(next.outcome(), QStringList{kStarted});
    }

    // Both copies are let go by the closing of one pipe, so they ask for the lock at the same
    // moment; the round is repeated to give a race a chance to show.
    void copiesStartedTogether_exactlyOneRuns() {
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        for (int round = 0; round < 10; ++round) {
            int gate[2];
            QVERIFY(::pipe(gate) == 0);
            ProgramCopy one(fixture.hooks, {}, gate);
            ProgramCopy other(fixture.hooks, {}, gate);
            ::close(gate[1]);
            ::close(gate[0]);
            QStringList outcomes{one.outcome().join(u" / "), other.outcome().join(u" / ")};
            outcomes.sort();
            QCOMPARE(outcomes, (QStringList{kRefused + u" / " + kEnded, kStarted}));
        }
    }

    void lockCannotBeTaken_data() {
        QTest::addColumn<QString>("planted");  // what stands where the lock would be
        QTest::newRow("no private folder") << "";
        QTest::newRow("a fifo") << "fifo";
        QTest::newRow("a link") << "link";
    }
    // Where no lock can be taken the program starts, both copies of it: a refusal is only ever
    // shown when another copy really holds the lock, and nothing there is waited on or followed.
    void lockCannotBeTaken() {
        QFETCH(QString, planted);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        const QString lock = testsupport::lockFileIn(fixture.hooks.privateDir());
        const QString target = fixture.hooks.privateDir() + u"/target";
        if (planted.isEmpty()) {
            fixture.hooks.setPrivateFolder({});
        } else if (planted == u"fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0);
        } else {
            QVERIFY(QFile::link(target, lock));
        }
        ProgramCopy first(fixture.hooks);
        QCOMPARE(first.outcome(), QStringList{kStarted});
        ProgramCopy second(fixture.hooks);
        QCOMPARE(second.outcome(), QStringList{kStarted});
        QVERIFY(!QFile::exists(target));
    }

    // Closed by whoever started the program, they are the null device, open for reading only:
    // what the program opens next, its display connection or its lock, takes other numbers, and
    // writing to them fails as before.
    void closedStandardDescriptors_areTheNullDeviceForReading() {
        InstalledCopy copy;
        QVERIFY(copy.copied);
        QProcess process;
        copy.start(process, {}, {u"QT_QPA_PLATFORM=offscreen"_qs}, [] {
            for (int fd = 0; fd <= 2; ++fd) {
                ::close(fd);
            }
        });
        QVERIFY(process.waitForStarted());
        const QString fds = u"/proc/%1/fd/"_qs.arg(process.processId());
        const QString lock = testsupport::lockFileIn(copy.runtime.path() + u"/mirvane");
        // Started: the lock is held.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString& fd :
                     QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                    if (linkAt(fds + fd) == lock) {
                        return true;
                    }
                }
                return false;
            }(),
            10000);
        for (int fd = 0; fd <= 2; ++fd) {
            QCOMPARE(linkAt(fds + QString::number(fd)), u"/dev/null"_qs);
            QFile info(u"/proc/%1/fdinfo/%2"_qs.arg(process.processId()).arg(fd));
            QVERIFY(info.open(QIODevice::ReadOnly));
            const QByteArray flags = info.readAll().split('\n').value(1);
            QVERIFY2(flags.startsWith("flags:"), flags.constData());
            QCOMPARE(flags.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE, O_RDONLY);
        }
        process.kill();
        process.waitForFinished();
    }

    void unreachableDisplay_saysSoInOneLine_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a display nobody serves")
            << QStringList{u"DISPLAY=:99"_qs, u"QT_QPA_PLATFORM=xcb"_qs}
            << QByteArray("mirvane: the display \":99\" cannot be reached to open the window on\n");
        // The platform is no display: the line says none is named.
        QTest::newRow("X11's platform and no display")
            << QStringList{u"QT_QPA_PLATFORM=xcb"_qs}
            << QByteArray(
                   "mirvane: there is no display to open the window on (neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set)\n");
    }
    void unreachableDisplay_saysSoInOneLine() {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, line);
        if (!QFile::exists(u"/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so"_qs) &&
            !QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           u"/platforms/libqxcb.so")) {
            QSKIP("Qt's X11 platform is not installed");
        }
        if (QFile::exists(u"/tmp/.X11-unix/X99"_qs)) {
            QSKIP("display :99 is there");
        }
        InstalledCopy copy;
        QVERIFY(copy.copied);
        QProcess process;
        copy.start(process, {}, environment);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(), line);
    }

    void uncheckedRuntimeFolder_data() {
        QTest::addColumn<QString>("named");  // what $XDG_RUNTIME_DIR names
        QTest::newRow("a missing folder whose name holds an escape") << "missing";
        QTest::newRow("a link to a folder of the user's") << "link";
        QTest::newRow("none") << "none";
    }
    // Qt makes the runtime folder it is given when that is missing, and says what it thinks of it
    // in lines of its own. The program checks the folder before Qt starts and gives Qt none that
    // Qt would refuse, and every line Qt writes is one of the program's: prefixed and escaped.
    void uncheckedRuntimeFolder() {
        QFETCH(QString, named);
        InstalledCopy copy;
        QVERIFY(copy.copied);
        const QTemporaryDir home;
        const QTemporaryDir place;
        const QString runtime = place.filePath(u"run\x1B[31m"_qs);
        const QString target = place.filePath(u"target"_qs);
        if (named == u"link") {
            QVERIFY(QDir().mkdir(target) && QFile::link(target, runtime));
        }
        // Where Qt makes a runtime folder of its own when it is given none, named in its line.
        const QString temporary = place.filePath(u"tmp\x1B"_qs);
        QVERIFY(QDir().mkdir(temporary));
        const QStringList before =
            QDir(place.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QProcess process;
        QStringList environment{u"QT_QPA_PLATFORM=offscreen"_qs, u"HOME="_qs + home.path(),
                                u"TMPDIR="_qs + temporary};
        environment << u"XDG_RUNTIME_DIR="_qs + (named == u"none" ? QString() : runtime);
        copy.start(process, {}, environment);
        // Started once the lock is held, wherever it went.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(testsupport::lockFileIn(home.path() + u"/.cache/mirvane")) ||
                QFile::exists(testsupport::lockFileIn(runtime + u"/mirvane")),
            10000);
        process.kill();
        process.waitForFinished();

        const QByteArray shown = process.readAllStandardError();
        QVERIFY2(!shown.contains('\x1B'), shown.constData());
        for (const QByteArray& line : shown.split('\n')) {
            QVERIFY2(line.isEmpty() || line.startsWith("mirvane: "), shown.constData());
        }
        const QByteArray placePath = QFile::encodeName(place.path());
        QVERIFY2(named == u"none" || shown.contains(QByteArray("mirvane: XDG_RUNTIME_DIR \"" +
                                                               placePath + "/run\\x1B[31m\"")),
                 shown.constData());
        QCOMPARE(
            QDir(place.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            before);
        QVERIFY(QDir(temporary).isEmpty());  // no folder of Qt's own either
        QVERIFY(QFile::exists(testsupport::lockFileIn(home.path() + u"/.cache/mirvane")));
        if (named == u"link") {
            QVERIFY(QDir(target).isEmpty());
        }
    }

    // A window that finds no database only says so and writes nothing, whatever the runtime
    // folder: none of the program's own is made for Qt. (No display can be reached here, so the
    // window ends at once after the check.)
    void missingDatabase_makesNoFolderForQt() {
        InstalledCopy copy;
        QVERIFY(copy.copied);
        QVERIFY(QFile::remove(copy.folder.filePath(u"quran.txt"_qs)));
        const QTemporaryDir home;
        QProcess process;
        copy.start(process, {},
                   {u"QT_QPA_PLATFORM=xcb"_qs, u"DISPLAY=:65000"_qs, u"HOME="_qs + home.path(),
                    u"XDG_RUNTIME_DIR="_qs});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void withoutProc_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("the screens") << QStringList() << 1;
        QTest::newRow("a request") << QStringList{u"--show"_qs, u"1:1"_qs} << 2;
    }
    // Where /proc is not mounted the program's folder is unknown: it is never guessed from how the
    // program was started, which the caller chooses, and it is told as a missing database is.
    void withoutProc() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        if (::geteuid() != 0) {
            QSKIP("only root can hide /proc from a program");
        }
#ifdef MIRVANE_SANITIZE
        QSKIP("the sanitizers need /proc themselves");
#endif
        InstalledCopy copy;
        QVERIFY(copy.copied);
        QProcess process;
        copy.start(process, arguments, {u"QT_QPA_PLATFORM=offscreen"_qs}, [] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
                ::_exit(kCannotPrepare);
            }
        });
        QVERIFY(process.waitForFinished(30000));
        if (process.exitCode() == kCannotPrepare) {
            QSKIP("this system lets no program have a /proc of its own");
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), kNoOwnFolder + u'\n');
    }

    // The system's reason, not "missing": a launcher or a script learns what to mend.
    void unreadableDatabase_isNamedWithTheReason() {
        InstalledCopy copy;
        QVERIFY(copy.copied);
        const QString database = copy.folder.filePath(u"quran.txt"_qs);
        QVERIFY(QFile::setPermissions(copy.folder.path(), QFile::Permissions(0x7755)));
        QVERIFY(::chmod(QFile::encodeName(database).constData(), 0) == 0);
        QProcess process;
        // Root reads any file: the request runs as nobody, for whom permission bits apply.
        copy.start(process, {u"--show"_qs, u"1:1"_qs}, {}, [] {
            if (::geteuid() == 0 && (::setresgid(kNobody, kNobody, kNobody) != 0 ||
                                     ::setresuid(kNobody, kNobody, kNobody) != 0)) {
                ::_exit(kCannotPrepare);
            }
        });
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(
            QString::fromUtf8(process.readAllStandardError()),
            u"mirvane: the database "_qs + database + u" cannot be read (Permission denied)\n");
    }
};

QTEST_MAIN(StartupFaultsTest)
#include "tst_startupfaults.moc"
