// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"
#include "platform/InstanceLock.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using platform::InstanceLock;
using platform::PrivateFolder;

namespace {

constexpr uid_t kNobody = 65534;
// The child could not be made what the test needs.
constexpr int kCannotPrepare = 77;

// Forks a copy that tries the lock once the parent closes the write end of go, then reports through
// its exit code: 0 took it (and holds it for holdMs), 1 found it held.
// A copy that tries the lock once go's writing ends are all closed and, when it gets it, holds it
// for holdMs, writing a byte to taken (when given) once it has it.
pid_t startCopy(const QString& folder, const int go[2], int holdMs, int taken = -1) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(go[1]);
        char byte;
        while (::read(go[0], &byte, 1) > 0) {
        }
        InstanceLock lock;
        const bool held = lock.heldByAnother(PrivateFolder::at(folder));
        if (!held) {
            if (taken >= 0) {
                (void)!::write(taken, "y", 1);
            }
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

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// What stands at path, so that a test sees anything the lock changed there.
QString describe(const QString& path) {
    const QFileInfo info(path);
    QString kind = info.isSymLink()         ? u"link to " + info.symLinkTarget()
                   : S_ISFIFO(modeOf(path)) ? u"fifo"_qs
                   : info.isDir()           ? u"folder"_qs
                   : info.exists()          ? u"file"_qs
                                            : u"nothing"_qs;
    if (info.isFile() && !info.isSymLink()) {
        kind += QStringLiteral(" %1 owner %2 mode %3")
                    .arg(info.size())
                    .arg(info.ownerId())
                    .arg(modeOf(path) & 07777, 0, 8);
    }
    return kind;
}

}  // namespace

class InstanceLockTest : public QObject {
    Q_OBJECT

private slots:
    void lock_secondCopyRefused_untilFirstEnds() {
        QTemporaryDir dir;
        auto first = std::make_unique<InstanceLock>();
        QVERIFY(!first->heldByAnother(PrivateFolder::at(dir.path())));
        QVERIFY(!first->heldByAnother(
            PrivateFolder::at(dir.path())));  // asking again does not refuse itself
        InstanceLock second;
        QVERIFY(second.heldByAnother(PrivateFolder::at(dir.path())));
        first.reset();
        QVERIFY(!second.heldByAnother(PrivateFolder::at(dir.path())));
        QCOMPARE(modeOf(testsupport::lockFileIn(dir.path())) & 0777, 0600u);
    }

    // One copy per database, a database known by its file whatever path names it.
    void lock_perDatabase_otherDatabaseRunsSameFileRefused() {
        QTemporaryDir dir;
        const QString one = testsupport::writeFile(dir.filePath(u"one.txt"_qs), "001.001 a#");
        const QString two = testsupport::writeFile(dir.filePath(u"two.txt"_qs), "001.001 b#");
        const QString link = dir.filePath(u"link.txt"_qs);
        QVERIFY(QFile::link(one, link));
        InstanceLock first;
        QVERIFY(!first.heldByAnother(PrivateFolder::at(dir.path()), one));
        InstanceLock other;
        QVERIFY(!other.heldByAnother(PrivateFolder::at(dir.path()), two));
        QVERIFY(InstanceLock().heldByAnother(PrivateFolder::at(dir.path()), link));
        QVERIFY(InstanceLock().heldByAnother(PrivateFolder::at(dir.path()), two));
        QVERIFY(!InstanceLock().heldByAnother(PrivateFolder::at(dir.path())));
    }

    // The converter replaces a database by renaming a new file over it: the window that reads it
    // still holds its lock, and a copy started on the new file is refused.
    void lock_databaseRewrittenByRename_keepsItsLock() {
        QTemporaryDir dir;
        const QString database =
            testsupport::writeFile(dir.filePath(u"quran.txt"_qs), "001.001 a#");
        InstanceLock first;
        QVERIFY(!first.heldByAnother(PrivateFolder::at(dir.path()), database));
        const QString rewritten =
            testsupport::writeFile(dir.filePath(u"quran.txt.new"_qs), "001.001 b#");
        QVERIFY(::rename(encoded(rewritten).constData(), encoded(database).constData()) == 0);
        QVERIFY(InstanceLock().heldByAnother(PrivateFolder::at(dir.path()), database));
        QVERIFY(InstanceLock().heldByAnother(PrivateFolder::at(dir.path()),
                                             dir.filePath(u"./quran.txt"_qs)));
    }

    void lock_killedHolder_isTakenOver() {
        QTemporaryDir dir;
        int go[2];
        int taken[2];
        QVERIFY(::pipe(go) == 0 && ::pipe(taken) == 0);
        const pid_t holder = startCopy(dir.path(), go, 60'000, taken[1]);
        ::close(go[1]);
        ::close(taken[1]);
        // Wait until the holder has it (a try of ours before then could take it from under the
        // holder): a copy of ours is refused while it lives.
        char byte = 0;
        QCOMPARE(::read(taken[0], &byte, 1), ssize_t(1));
        ::close(taken[0]);
        QVERIFY(InstanceLock().heldByAnother(PrivateFolder::at(dir.path())));
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(go[0]);
        QVERIFY(QFile::exists(testsupport::lockFileIn(dir.path())));  // the killed copy left it...
        InstanceLock next;
        QVERIFY(
            !next.heldByAnother(PrivateFolder::at(dir.path())));  // ...but not a false "running"
    }

    void lock_copiesStartedTogether_exactlyOneRuns() {
        QTemporaryDir dir;
        int go[2];
        QVERIFY(::pipe(go) == 0);
        QList<pid_t> copies;
        for (int i = 0; i < 8; ++i) {
            copies << startCopy(dir.path(), go, 500);
        }
        ::close(go[1]);  // releases all of them at the same moment
        ::close(go[0]);
        int running = 0;
        for (pid_t pid : copies) {
            running += exitCode(pid) == 0 ? 1 : 0;
        }
        QCOMPARE(running, 1);
    }

    // A lock file whose owner took away its own permissions still keeps a second copy out.
    void lock_fileMadeUnreadable_stillRefusesSecondCopy() {
        QTemporaryDir dir;
        InstanceLock first;
        QVERIFY(!first.heldByAnother(PrivateFolder::at(dir.path())));
        QVERIFY(::chmod(encoded(testsupport::lockFileIn(dir.path())).constData(), 0) == 0);
        int go[2];
        QVERIFY(::pipe(go) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // As an ordinary user, for whom permission bits apply: the folder and file are its own.
            if (::geteuid() == 0 &&
                (::chown(encoded(dir.path()).constData(), kNobody, kNobody) != 0 ||
                 ::chown(encoded(testsupport::lockFileIn(dir.path())).constData(), kNobody,
                         kNobody) != 0 ||
                 ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                 ::setresuid(kNobody, kNobody, kNobody) != 0 ||
                 ::prctl(PR_SET_DUMPABLE, 1) != 0)) {  // its /proc entries are its own again
                ::_exit(2);
            }
            ::_exit(InstanceLock().heldByAnother(PrivateFolder::at(dir.path())) ? 1 : 0);
        }
        ::close(go[0]);
        ::close(go[1]);
        QCOMPARE(exitCode(pid), 1);
    }

    void lock_hostileThingInItsPlace_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to a file that does not exist") << "dangling link";
        QTest::newRow("link to a file of the user's") << "link";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("another user's file") << "foreign file";
    }
    // Whatever stands where the lock would be is left exactly as it was and never waited on, and
    // the program is let run rather than refused.
    void lock_hostileThingInItsPlace() {
        QTemporaryDir dir;
        QFETCH(QString, planted);
        const QString lock = testsupport::lockFileIn(dir.path());
        const QString target = dir.filePath(u"target"_qs);
        const QByteArray lockName = encoded(lock);
        if (planted == u"dangling link") {
            QVERIFY(QFile::link(target, lock));
        } else if (planted == u"link") {
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(target, lock));
        } else if (planted == u"fifo") {
            QVERIFY(::mkfifo(lockName.constData(), 0600) == 0);
        } else if (planted == u"folder") {
            QVERIFY(QDir().mkdir(lock));
        } else {
            if (::geteuid() != 0) {
                QSKIP("only the superuser can give a file to another user");
            }
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("theirs") == 6);
            file.close();
            QVERIFY(::chown(lockName.constData(), kNobody, kNobody) == 0);
        }
        const QString before = describe(lock);
        const QString targetBefore = describe(target);

        QElapsedTimer timer;
        timer.start();
        InstanceLock first;
        QVERIFY(!first.heldByAnother(PrivateFolder::at(dir.path())));
        InstanceLock second;
        QVERIFY(!second.heldByAnother(
            PrivateFolder::at(dir.path())));  // no lock taken, so none can refuse
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(describe(lock), before);
        QCOMPARE(describe(target), targetBefore);
    }

    void lock_noPrivateFolder_runs() {
        QTemporaryDir dir;
        InstanceLock lock;
        QVERIFY(!lock.heldByAnother(PrivateFolder()));
        QVERIFY(!InstanceLock().heldByAnother(PrivateFolder()));
    }

    void privateFolder_data() {
        QTest::addColumn<QString>("runtime");  // how the runtime folder is
        QTest::addColumn<QString>("cache");    // how home's .cache/mirvane folder is
        QTest::addColumn<QString>("above");    // how a folder on the way to it is, when not plain
        QTest::addColumn<QString>("chosen");   // "runtime", "home" or none
        const struct {
            const char* name;
            const char* runtime;
            const char* cache;
            const char* above;
            const char* chosen;
        } rows[] = {
            {"runtime folder", "private", "missing", "", "runtime"},
            {"runtime folder not set", "unset", "missing", "", "home"},
            {"runtime folder missing", "missing", "missing", "", "home"},
            {"runtime folder open to others", "open", "missing", "", "home"},
            // As Qt takes it, which would otherwise make a runtime folder of its own.
            {"runtime folder others may read", "readable", "missing", "", "home"},
            {"runtime folder a link to a folder of the user's", "link", "missing", "", "home"},
            {"runtime folder another user's", "foreign", "missing", "", "home"},
            // The user's own links below are followed, as the system follows them.
            {"runtime folder's own folder a link", "private", "missing", "runtime link", "runtime"},
            {"home's folder already made", "unset", "private", "", "home"},
            {"home's folder writable by others", "unset", "open", "", ""},
            {"home's folder a link", "unset", "link", "", "home"},
            {"home's folder another user's", "unset", "foreign", "", ""},
            {"home's folder a file", "unset", "file", "", ""},
            {".cache a link to a folder of the user's", "unset", "missing", "cache link", "home"},
            {".cache another user's", "unset", "missing", "cache foreign", ""},
            {"home writable by others", "unset", "missing", "home open", ""},
            {"home another user's", "unset", "missing", "home foreign", ""},
            {"no home", "unset", "no home", "", ""},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name)
                << QString::fromLatin1(row.runtime) << QString::fromLatin1(row.cache)
                << QString::fromLatin1(row.above) << QString::fromLatin1(row.chosen);
        }
    }
    // Never a shared folder, nor one reached through another user's: where neither the runtime
    // folder nor home will do, there is none. The folder found stays open, and the lock is taken
    // in it even once its path leads elsewhere.
    void privateFolder() {
        QTemporaryDir dir;
        QFETCH(QString, runtime);
        QFETCH(QString, cache);
        QFETCH(QString, above);
        QFETCH(QString, chosen);
        if ((runtime == u"foreign" || cache == u"foreign" || above.endsWith(u"foreign")) &&
            ::geteuid() != 0) {
            QSKIP("only the superuser can give a folder to another user");
        }
        const QString elsewhere = dir.filePath(u"elsewhere"_qs);
        QVERIFY(QDir().mkdir(elsewhere) &&
                QFile::setPermissions(elsewhere, QFile::Permissions(0x7700)));
        const auto make = [&](const QString& path, const QString& how) {
            if (how == u"link") {
                return QFile::link(elsewhere, path);
            }
            if (how == u"file") {
                return QFile(path).open(QIODevice::WriteOnly);
            }
            if (how == u"missing" || how == u"unset" || how == u"no home") {
                return true;
            }
            const mode_t mode = how == u"open" ? 0777 : how == u"readable" ? 0755 : 0700;
            return (QFileInfo(path).isDir() || ::mkdir(encoded(path).constData(), mode) == 0) &&
                   ::chmod(encoded(path).constData(), mode) == 0 &&
                   (how != u"foreign" || ::chown(encoded(path).constData(), kNobody, kNobody) == 0);
        };
        const QString runtimePath = dir.filePath(u"runtime"_qs);
        QVERIFY(make(runtimePath, runtime));
        if (above == u"runtime link") {
            QVERIFY(make(runtimePath + u"/mirvane", u"link"_qs));
        }
        const QString home = dir.filePath(u"home"_qs);
        QVERIFY(QDir().mkpath(home + u"/.cache"));
        QVERIFY(::chmod(encoded(home).constData(), 0755) == 0);
        if (above == u"cache link") {
            QVERIFY(QDir(home).rmdir(u".cache"_qs) && make(home + u"/.cache", u"link"_qs));
        } else if (above.startsWith(u"cache") || above.startsWith(u"home")) {
            QVERIFY(make(above.startsWith(u"cache") ? home + u"/.cache" : home,
                         above.sliced(above.indexOf(u' ') + 1)));
        }
        const QString homeFolder = home + u"/.cache/mirvane";
        QVERIFY(make(homeFolder, cache));
        const QString before = describe(homeFolder);

        const PrivateFolder folder = PrivateFolder::choose(
            runtime == u"unset" ? QString() : runtimePath, cache == u"no home" ? QString() : home);
        const QString expected = chosen == u"runtime" ? runtimePath + u"/mirvane"
                                 : chosen == u"home"  ? homeFolder
                                                      : QString();
        QCOMPARE(folder.path(), expected);
        QCOMPARE(folder.exists(), !expected.isEmpty());
        const QString reached = QFileInfo(folder.path()).canonicalFilePath();
        const bool throughLink = reached.startsWith(QFileInfo(elsewhere).canonicalFilePath());
        if (folder.exists()) {
            QVERIFY(QFileInfo(reached).isDir());
            QCOMPARE(modeOf(reached) & 0777, 0700u);
            // Moved away, the folder is still the one the lock goes in.
            const QString moved = dir.filePath(u"moved"_qs);
            QVERIFY(QDir().rename(folder.path(), moved));
            InstanceLock lock;
            QVERIFY(!lock.heldByAnother(folder));
            QVERIFY(QFile::exists(testsupport::lockFileIn(moved)));
        } else {
            QCOMPARE(describe(homeFolder), before);  // a folder it will not use, it leaves alone
        }
        if (!throughLink) {
            QVERIFY(QDir(elsewhere).isEmpty());  // nothing made through a link it does not take
        }
    }

    void privateFolder_ofUser_data() {
        QTest::addColumn<QString>("runtime");  // $XDG_RUNTIME_DIR, none when empty
        QTest::newRow("runtime folder not set") << QString();
        QTest::newRow("runtime folder a shared one") << u"/tmp"_qs;
    }
    // Without a runtime folder of its own the program keeps its folder in $HOME, the home the
    // user's shell and programs use, when it is a folder of the user's. The password database's
    // home is hidden behind an empty folder of the child's own, so nothing of the real one is met.
    void privateFolder_ofUser() {
        QFETCH(QString, runtime);
        if (::geteuid() != 0) {
            QSKIP("only root can hide the account's home from a process");
        }
        const struct passwd* account = ::getpwuid(::geteuid());
        QVERIFY(account != nullptr);
        const QByteArray accountHome(account->pw_dir);
        QTemporaryDir home;
        int answer[2];
        QVERIFY(::pipe(answer) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(answer[0]);
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("none", accountHome.constData(), "tmpfs", 0, nullptr) != 0) {
                ::_exit(kCannotPrepare);
            }
            ::setenv("HOME", encoded(home.path()).constData(), 1);
            if (runtime.isEmpty()) {
                ::unsetenv("XDG_RUNTIME_DIR");
            } else {
                ::setenv("XDG_RUNTIME_DIR", encoded(runtime).constData(), 1);
            }
            const QByteArray path = encoded(PrivateFolder::ofUser().path());
            ::_exit(::write(answer[1], path.constData(), size_t(path.size())) == path.size() ? 0
                                                                                             : 1);
        }
        ::close(answer[1]);
        QByteArray told;
        char buffer[4096];
        for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;) {
            told.append(buffer, n);
        }
        ::close(answer[0]);
        const int status = exitCode(pid);
        if (status == kCannotPrepare) {
            QSKIP("this system lets no process have mounts of its own");
        }
        QCOMPARE(status, 0);
        QCOMPARE(QFile::decodeName(told), QString(home.path() + u"/.cache/mirvane"));
    }

    void privateFolder_homeWithoutCache_makesItPrivate() {
        QTemporaryDir dir;
        const QString home = dir.filePath(u"bare-home"_qs);
        QVERIFY(QDir().mkdir(home));
        QCOMPARE(PrivateFolder::choose({}, home).path(), QString(home + u"/.cache/mirvane"));
        QCOMPARE(modeOf(home + u"/.cache") & 0777, 0700u);
    }
};

QTEST_GUILESS_MAIN(InstanceLockTest)
#include "tst_instancelock.moc"
