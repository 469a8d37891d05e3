// Start-up under faults: a lock left by a killed copy, copies started together, and a runtime
// folder that cannot hold the lock. Each copy of the program runs in a process of its own.
#include "AppFixture.h"
#include "ProgramCopy.h"
#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr uid_t kNobody = 65534;
const QString kRefused =
    QStringLiteral("Error ! | Sorry ! Another instance of this application is already running.");
const QString kEnded = QStringLiteral("ended (exit code 0)");
const QString kStarted = QStringLiteral("started");

const QFile::Permissions kReadOnly(0x5555);
const QFile::Permissions kOpenToAll(0x7777);
const QFile::Permissions kReadableByAll(0x7755);

void setMode(const QString& path, QFile::Permissions mode) {
    if (!QFile::setPermissions(path, mode)) {
        qFatal("cannot set the mode of %s", qPrintable(path));
    }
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
        QVERIFY(QFile::exists(platform::InstanceLock::defaultPath()));  // left behind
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

    void runtimeFolderFault_data() {
        QTest::addColumn<QString>("runtime");  // the runtime folder's state
        QTest::addColumn<bool>("unprivileged");
        QTest::addColumn<bool>("tempWritable");
        QTest::addColumn<bool>("secondRefused");
        // Permission bits do not stop the superuser: the read-only cases drop to nobody.
        QTest::newRow("missing") << "missing" << false << true << true;
        QTest::newRow("not set") << "unset" << false << true << true;
        QTest::newRow("a file, not a folder") << "file" << false << true << true;
        QTest::newRow("not writable") << "read-only" << true << true << true;
        QTest::newRow("not writable, nor the temporary folder")
            << "read-only" << true << false << false;
    }
    // The program starts whatever the runtime folder is like; where it can still keep a lock
    // (in the temporary folder) it still refuses a second copy, and where it cannot it lets both
    // run rather than none.
    void runtimeFolderFault() {
        QFETCH(QString, runtime);
        QFETCH(bool, unprivileged);
        QFETCH(bool, tempWritable);
        QFETCH(bool, secondRefused);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        setMode(fixture.folder.path(), kReadableByAll);
        setMode(fixture.databasePath(), QFile::Permissions(0x6444));
        QTemporaryDir place;
        setMode(place.path(), kReadableByAll);
        const QString runtimePath = place.filePath(u"runtime"_qs);
        if (runtime == u"read-only") {
            QVERIFY(QDir().mkdir(runtimePath));
            setMode(runtimePath, kReadOnly);
        } else if (runtime == u"file") {
            QFile::copy(fixture.databasePath(), runtimePath);
        }
        const QString temp = place.filePath(u"temp"_qs);
        QVERIFY(QDir().mkdir(temp));
        setMode(temp, tempWritable ? kOpenToAll : kReadOnly);

        const auto prepare = [&] {
            if (runtime == u"unset") {
                ::unsetenv("XDG_RUNTIME_DIR");
            } else {
                ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath).constData(), 1);
            }
            ::setenv("TMPDIR", QFile::encodeName(temp).constData(), 1);
            // Only root needs to drop privileges: for anyone else the bits apply already.
            if (unprivileged && ::geteuid() == 0 &&
                (::setresgid(kNobody, kNobody, kNobody) != 0 ||
                 ::setresuid(kNobody, kNobody, kNobody) != 0)) {
                return QStringLiteral("could not drop privileges");
            }
            return QStringLiteral("as user %1").arg(::geteuid());
        };
        const QString user = QStringLiteral("as user %1")
                                 .arg(unprivileged && ::geteuid() == 0 ? kNobody : ::geteuid());
        ProgramCopy first(fixture.hooks, prepare);
        QCOMPARE(first.outcome(), (QStringList{user, kStarted}));
        ProgramCopy second(fixture.hooks, prepare);
        QCOMPARE(second.outcome(), secondRefused ? (QStringList{user, kRefused, kEnded})
                                                 : (QStringList{user, kStarted}));
    }
};

QTEST_MAIN(StartupFaultsTest)
#include "tst_startupfaults.moc"
