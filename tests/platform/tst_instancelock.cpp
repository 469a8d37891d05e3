#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using platform::InstanceLock;

namespace {

// Forks a copy that tries the lock once the parent closes the write end of go, then reports through
// its exit code: 0 took it (and holds it for holdMs), 1 found it held.
pid_t startCopy(const QString& path, const int go[2], int holdMs) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(go[1]);
        char byte;
        while (::read(go[0], &byte, 1) > 0) {
        }
        InstanceLock lock(path);
        const bool held = lock.heldByAnother();
        if (!held) {
            ::usleep(holdMs * 1000);
        }
        ::_exit(held ? 1 : 0);
    }
    return pid;
}

int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

class InstanceLockTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("mirvane.lock")); }

private slots:
    void lock_secondCopyRefused_untilFirstEnds() {
        auto first = std::make_unique<InstanceLock>(path());
        QVERIFY(!first->heldByAnother());
        QVERIFY(!first->heldByAnother());  // asking again does not refuse itself
        InstanceLock second(path());
        QVERIFY(second.heldByAnother());
        first.reset();
        QVERIFY(!second.heldByAnother());
    }

    void lock_killedHolder_isTakenOver() {
        int go[2];
        QVERIFY(::pipe(go) == 0);
        const pid_t holder = startCopy(path(), go, 60'000);
        ::close(go[1]);
        // Wait until the holder has it: a copy of ours is refused while it lives.
        QTRY_VERIFY_WITH_TIMEOUT(InstanceLock(path()).heldByAnother(), 5000);
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(go[0]);
        QVERIFY(QFile::exists(path()));  // the killed copy left its file behind...
        InstanceLock next(path());
        QVERIFY(!next.heldByAnother());  // ...but not a false "running"
    }

    void lock_copiesStartedTogether_exactlyOneRuns() {
        int go[2];
        QVERIFY(::pipe(go) == 0);
        QList<pid_t> copies;
        for (int i = 0; i < 8; ++i) {
            copies << startCopy(path(), go, 500);
        }
        ::close(go[1]);  // releases all of them at the same moment
        ::close(go[0]);
        int running = 0;
        for (pid_t pid : copies) {
            running += exitCode(pid) == 0 ? 1 : 0;
        }
        QCOMPARE(running, 1);
    }

    void lock_unusableFolder_stillRuns() {
        InstanceLock lock(QStringLiteral("/nonexistent-folder/mirvane.lock"));
        QVERIFY(!lock.heldByAnother());
        InstanceLock other(QStringLiteral("/nonexistent-folder/mirvane.lock"));
        QVERIFY(other.heldByAnother());  // both fell back to the same temporary-folder lock
    }

    void defaultPath_followsRuntimeFolder() {
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        QVERIFY(InstanceLock::defaultPath().startsWith(dir.path() + u'/'));
        qputenv("XDG_RUNTIME_DIR", "/nonexistent-folder");
        QVERIFY(InstanceLock::defaultPath().startsWith(QDir::tempPath() + u'/'));
        QVERIFY(InstanceLock::defaultPath().contains(QString::number(::getuid())));
    }
};

QTEST_GUILESS_MAIN(InstanceLockTest)
#include "tst_instancelock.moc"
