// SPDX-License-Identifier: GPL-3.0-or-later
// Saving under faults through the real screens: every save either says it saved or says clearly
// that it could not and why, the program goes on, and a failed save never harms a file already
// there. A save over a file keeps what the user knows of it (its links, owner, group, permissions),
// and one killed in the middle leaves the old text whole in a copy in the private folder.
#include "BoxText.h"
#include "Fixture.h"
#include "ProgramDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <memory>

using hooks::Icon;
using testsupport::Box;
using testsupport::screens::ProgramDriver;

namespace {

// Flags, combined as a row needs. A file-size limit makes the write fail (kFileSizeLimit) or, left
// to its signal, kills the process in the middle of it (kKilledInWrite), as any kill may. With
// kNoBackups the user has no private folder to keep an old text in. kHuge makes the existing file
// 1 GiB long, a hole after its text, and has the save's peak memory measured.
enum Fault {
    kNone = 0,
    kUnprivileged = 1,
    kFileSizeLimit = 2,
    kKilledInWrite = 4,
    kNoBackups = 8,
    kHuge = 16,
};

constexpr uid_t kNobody = 65534;
constexpr unsigned kHangSeconds = 60;
constexpr off_t kHugeSize = off_t(1) << 30;
// Far below the file's size, far above what a save of a few kilobytes needs.
constexpr long kMostGrowthKiB = 64 * 1024;
const QByteArray kOldContents = "old contents, to be kept";

// 300 records of surat 2: a surat display of some kilobytes.
QStringList records() {
    return testsupport::numberedRecords(2, 300, u"text of ayat %1"_qs);
}

// What the surat display of surat 2 leaves in the results box, as a saved file holds it.
QByteArray savedDisplay() {
    return (testsupport::listed(records()) + u"\r\n").toLatin1() + "\r\n";
}

Box saved(const QString& path) {
    return {u"The result has been saved successfully to \""_qs + path + u'"', Icon::Information,
            u"Result Saved !"_qs};
}

QString failurePrefix(const QString& path) {
    return u"Sorry ! The result could not be saved to \""_qs + path + u"\" !\r\n";
}

// Everything in folder, with each file's size, so that a stray or shortened file shows.
QStringList listing(const QString& folder) {
    QStringList entries;
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos) {
        entries << info.fileName() + u' ' + QString::number(info.isFile() ? info.size() : -1);
    }
    return entries;
}

// Drops to the unprivileged user for good, so that permission bits apply; says whether they do.
QString dropPrivileges(const QString& lockedFolder) {
    // Root becomes nobody, for whom the folder is read-only; anyone else owns the folder and
    // takes its own write permission away (the test gives it back afterwards).
    if (::geteuid() == 0 ? ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                               ::setresuid(kNobody, kNobody, kNobody) != 0
                         : !QFile::setPermissions(lockedFolder, QFile::Permissions(0x5555))) {
        return QStringLiteral("could not drop privileges");
    }
    const QByteArray probe = QFile::encodeName(lockedFolder + u"/probe");
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT, 0644);
    if (fd >= 0) {
        ::close(fd);
        return QStringLiteral("the read-only folder took a new file");
    }
    return QStringLiteral("running as %1, read-only folder refuses").arg(::geteuid());
}

struct Identity {
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t permissions = 0;
};

// Of the file a link points to, when path is one.
Identity identity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return {st.st_ino, st.st_uid, st.st_gid, st.st_mode & 07777};
}

// Made, like every planted thing, by the user nobody, for whom root stands in.
bool plantLink(const QByteArray& target, const QString& at) {
    const QByteArray name = QFile::encodeName(at);
    return ::symlink(target.constData(), name.constData()) == 0 &&
           (::geteuid() != 0 || ::lchown(name.constData(), kNobody, kNobody) == 0);
}

long peakKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QStringList strays(const QString& folder) {
    return QDir(folder).entryList({u".mirvane-*"_qs}, QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramDriver> program;
    QString base;
    // Where the saves keep the old text of a file they write over; the unprivileged user's too.
    QString backups;
    // A terminal that nobody reads, held open so that it stays.
    int terminal = -1;

private slots:
    void initTestCase() {
        program = std::make_unique<ProgramDriver>(testsupport::database(records()));
        // The unprivileged copy must reach the folders: only "locked" refuses it new files.
        base = program->folder();
        QVERIFY(QFile::setPermissions(base, QFile::Permissions(0x7755)));
        QVERIFY(QDir(base).mkdir(u"locked"_qs));
        for (const QString& writable : {u"open"_qs, u"again"_qs}) {
            QVERIFY(QDir(base).mkdir(writable));
            QVERIFY(QFile::setPermissions(base + u'/' + writable, QFile::Permissions(0x7777)));
        }
        QVERIFY(QDir(base).mkdir(u"taken.txt"_qs));
        QVERIFY(QFile::link(u"/dev/full"_qs, base + u"/full.txt"));
        QVERIFY(QFile::link(base + u"/elsewhere.txt", base + u"/open/link.txt"));
        QVERIFY(::symlink("../locked/target.txt",
                          QFile::encodeName(base + u"/open/to-locked.txt").constData()) == 0);
        testsupport::writeFile(base + u"/open/linked.txt", {});
        QVERIFY(::link(QFile::encodeName(base + u"/open/linked.txt").constData(),
                       QFile::encodeName(base + u"/open/linked-too.txt").constData()) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(base + u"/open/pipe.txt").constData(), 0666) == 0);
        QVERIFY(QDir(base).mkdir(u"sticky"_qs));
        QVERIFY(::chmod(QFile::encodeName(base + u"/sticky").constData(), 01777) == 0);
        // In a folder like /tmp, links of another user's to what the user owns or may create.
        QVERIFY(plantLink("../open/notes.txt", base + u"/sticky/planted.txt"));
        QVERIFY(plantLink("created-through-a-link.txt", base + u"/sticky/dangling.txt"));
        QVERIFY(plantLink("../open", base + u"/sticky/folder"));
        QVERIFY(::symlink("../open/mine.txt",
                          QFile::encodeName(base + u"/sticky/mine.txt").constData()) == 0);
        // A sticky folder of nobody's, like a shared folder of another user's, and a link of its
        // owner's in it.
        QVERIFY(QDir(base).mkdir(u"theirs"_qs));
        QVERIFY(::chmod(QFile::encodeName(base + u"/theirs").constData(), 01777) == 0);
        QVERIFY(plantLink("../open/theirs.txt", base + u"/theirs/owners.txt"));
        if (::geteuid() == 0) {
            QVERIFY(::chown(QFile::encodeName(base + u"/theirs").constData(), kNobody, kNobody) ==
                    0);
        }
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        QVERIFY(::symlink(::ptsname(terminal),
                          QFile::encodeName(base + u"/open/terminal.txt").constData()) == 0);
        testsupport::writeFile(base + u"/open/huge.txt", {});
        QVERIFY(::link(QFile::encodeName(base + u"/open/huge.txt").constData(),
                       QFile::encodeName(base + u"/open/huge-too.txt").constData()) == 0);
        backups = base + u"/backups";
        QVERIFY(QDir(base).mkdir(u"backups"_qs));
        QVERIFY(
            QFile::setPermissions(backups, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString nobodys = testsupport::writeFile(base + u"/open/nobodys.txt", {});
        if (::geteuid() == 0) {
            for (const QString& given : {backups, nobodys}) {
                QVERIFY(::chown(QFile::encodeName(given).constData(), kNobody, kNobody) == 0);
            }
        }
    }
    void cleanupTestCase() {
        program.reset();
        ::close(terminal);
    }

    void save_data() {
        QTest::addColumn<QString>("answer");   // typed into the Save dialog, under the test folder
        QTest::addColumn<QString>("written");  // the path the save completes it to
        QTest::addColumn<QByteArray>("existing");  // there before the save; null: nothing
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("inPlace");       // the file is written over, so its inode stays
        QTest::addColumn<QString>("twin");       // another name of the file, to show the new text
        QTest::addColumn<QString>("needsRoot");  // why the row cannot run otherwise
        QTest::addColumn<QString>("reason");     // the failure's second line, where it matters

        struct Row {
            const char* name;
            QString answer;
            QString written;
            QByteArray existing;
            int fault;
            bool succeeds;
            bool inPlace = false;
            QString twin = {};
            QString needsRoot = {};
            QString reason = {};
        };
        const QString planted = u"only root can plant a link of another user's"_qs;
        const QString foreignLink = u"the link there belongs to another user"_qs;
        const QString odd =
            u"-my \"r\u00e9sum\u00e9\" \u00fcber \u03a9mega \u0633\u0648\u0631\u0629 1"_qs;
        const QString longest = QString(251, u'n') + u".txt";
        const QString longestToo = QString(251, u'o') + u".txt";
        const QString tooLong = QString(296, u'n') + u".txt";
        const QByteArray none;
        // Longer than the new text, so that a rewrite in place must also cut the file short.
        const QByteArray longer(16384, 'o');
        const Row rows[] = {
            {"a folder where the file should go", u"taken"_qs, u"taken.txt"_qs, none, kNone, false},
            {"a missing folder", u"missing/results"_qs, u"missing/results.txt"_qs, none, kNone,
             false},
            {"a new file in a read-only folder", u"locked/new"_qs, u"locked/new.txt"_qs, none,
             kUnprivileged, false},
            {"an existing file in a read-only folder", u"locked/existing.txt"_qs,
             u"locked/existing.txt"_qs, kOldContents, kUnprivileged, true, true},
            {"a file-size limit, existing file in a read-only folder", u"locked/existing.txt"_qs,
             u"locked/existing.txt"_qs, kOldContents, kUnprivileged | kFileSizeLimit, false},
            {"a kill in the write over a file in a read-only folder", u"locked/killed.txt"_qs,
             u"locked/killed.txt"_qs, kOldContents, kUnprivileged | kKilledInWrite, false},
            {"no private folder for the old text, existing file in a read-only folder",
             u"locked/existing.txt"_qs, u"locked/existing.txt"_qs, kOldContents,
             kUnprivileged | kNoBackups, false},
            {"a device other than the null device",
             u"full"_qs,
             u"full.txt"_qs,
             none,
             kNone,
             false,
             false,
             {},
             {},
             u"it is not a regular file"_qs},
            {"a terminal nobody reads",
             u"open/terminal.txt"_qs,
             u"open/terminal.txt"_qs,
             none,
             kNone,
             false,
             false,
             {},
             {},
             u"it is not a regular file"_qs},
            {"a file-size limit over an existing file", u"open/big.txt"_qs, u"open/big.txt"_qs,
             kOldContents, kFileSizeLimit, false},
            {"spaces, quotes, non-ASCII letters, a leading dash", odd, odd + u".txt", none, kNone,
             true},
            {"over an existing file", u"open/again.TXT"_qs, u"open/again.TXT"_qs, kOldContents,
             kNone, true},
            {"a link to a file elsewhere", u"open/link.txt"_qs, u"open/link.txt"_qs, kOldContents,
             kNone, true},
            {"a link into a read-only folder", u"open/to-locked.txt"_qs, u"open/to-locked.txt"_qs,
             kOldContents, kUnprivileged, true, true},
            {"a file with another link", u"open/linked.txt"_qs, u"open/linked.txt"_qs, longer,
             kNone, true, true, u"open/linked-too.txt"_qs},
            {"another owner's file", u"open/nobodys.txt"_qs, u"open/nobodys.txt"_qs, kOldContents,
             kNone, true, true, QString(), u"only root can give a file to another owner"_qs},
            {"another user's file in a sticky folder", u"sticky/roots.txt"_qs,
             u"sticky/roots.txt"_qs, kOldContents, kUnprivileged, true, true, QString(),
             u"only root can save as a user other than the file's owner"_qs},
            {"a pipe",
             u"open/pipe.txt"_qs,
             u"open/pipe.txt"_qs,
             none,
             kNone,
             false,
             false,
             {},
             {},
             u"it is not a regular file"_qs},
            {"another user's link in a sticky folder, to the user's file",
             u"sticky/planted.txt"_qs,
             u"sticky/planted.txt"_qs,
             kOldContents,
             kNone,
             false,
             false,
             {},
             planted,
             foreignLink},
            {"another user's dangling link in a sticky folder",
             u"sticky/dangling.txt"_qs,
             u"sticky/dangling.txt"_qs,
             none,
             kNone,
             false,
             false,
             {},
             planted,
             foreignLink},
            {"another user's link to a folder, in a sticky folder",
             u"sticky/folder/x.txt"_qs,
             u"sticky/folder/x.txt"_qs,
             none,
             kNone,
             false,
             false,
             {},
             planted,
             foreignLink},
            {"the user's own link in a sticky folder", u"sticky/mine.txt"_qs, u"sticky/mine.txt"_qs,
             kOldContents, kNone, true},
            {"the folder owner's link in a sticky folder",
             u"theirs/owners.txt"_qs,
             u"theirs/owners.txt"_qs,
             kOldContents,
             kNone,
             true,
             false,
             {},
             planted},
            {"a 1 GiB sparse file with another link", u"open/huge.txt"_qs, u"open/huge.txt"_qs,
             kOldContents, kHuge, true, true, u"open/huge-too.txt"_qs},
            {"a file with another link whose backup does not fit",
             u"open/linked.txt"_qs,
             u"open/linked.txt"_qs,
             longer,
             kFileSizeLimit,
             false,
             false,
             {},
             {},
             u"no copy of its old text could be kept first"_qs},
            {"a 255-byte name", longest, longest, none, kNone, true},
            {"over a 255-byte name", longestToo, longestToo, kOldContents, kNone, true},
            {"a 300-byte name", tooLong, tooLong, none, kNone, false},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name)
                << row.answer << row.written << row.existing << row.fault << row.succeeds
                << row.inPlace << row.twin << row.needsRoot << row.reason;
        }
    }

    // The surat display and the saves run in a copy of this process, so that a dropped privilege
    // or a lowered limit stays there; this process never paints, since a copy forked after painting
    // would wait for ever on painting threads that fork does not copy. After the faulty save, a
    // second save of the same text to a sound place must work.
    void save() {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QByteArray, existing);
        QFETCH(int, fault);
        QFETCH(bool, succeeds);
        QFETCH(bool, inPlace);
        QFETCH(QString, twin);
        QFETCH(QString, needsRoot);
        QFETCH(QString, reason);
        if (!needsRoot.isEmpty() && ::geteuid() != 0) {
            QSKIP(qPrintable(needsRoot));
        }
#ifdef MIRVANE_SANITIZE
        if (fault & kHuge) {
            QSKIP("the sanitizers' own memory would hide the save's");
        }
#endif
        const QString path = base + u'/' + written;
        const QString second = base + u"/again/second.txt";
        QFile::remove(second);
        if (!existing.isNull()) {
            testsupport::writeFile(path, existing);
            QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x6666)));
            if (fault & kHuge) {
                QVERIFY(::truncate(QFile::encodeName(path).constData(), kHugeSize) == 0);
            }
        }
        const bool link = QFileInfo(path).isSymLink();
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList before = listing(folder);
        const Identity was = identity(path);

        testsupport::FakeHooks& hooks = program->app.hooks;
        const auto seen = testsupport::runInChild(hooks, [&] {
            ::alarm(kHangSeconds);
            program->showSurat(2);
            hooks.setPrivateFolder((fault & kNoBackups) ? QString() : backups);
            rlimit saved{};
            if (fault & kUnprivileged) {
                hooks.notes << dropPrivileges(base + u"/locked");
            }
            if (fault & (kFileSizeLimit | kKilledInWrite)) {
                // Files may grow to 1 KiB only: more than the old text, less than the display.
                // The limit is lifted again, as a disk is freed, for the second save.
                std::signal(SIGXFSZ, (fault & kKilledInWrite) ? SIG_DFL : SIG_IGN);
                ::getrlimit(RLIMIT_FSIZE, &saved);
                const rlimit limit{1024, saved.rlim_max};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            const long peakBefore = peakKiB();
            QList<Box> shown = program->save(base + u'/' + answer).boxes;
            if (fault & kHuge) {
                hooks.notes << QStringLiteral("grew by %1 KiB").arg(peakKiB() - peakBefore);
            }
            if (fault & kFileSizeLimit) {
                ::setrlimit(RLIMIT_FSIZE, &saved);
            }
            shown += program->save(second).boxes;
            hooks.boxes = shown;
        });
        QFile::setPermissions(base + u"/locked", QFile::Permissions(0x7755));
        const QStringList kept = QDir(backups).entryList(QDir::Files | QDir::Hidden);
        if (fault & kKilledInWrite) {
            QVERIFY2(seen.exitCode == -1, "the save was not killed in its write");
            QCOMPARE(kept.size(), 1);
            // Named after the file, so that the user can tell whose old text it is.
            QVERIFY2(QRegularExpression(u"^backup-killed\\.txt-[A-Za-z0-9]{6}$"_qs)
                         .match(kept[0])
                         .hasMatch(),
                     qPrintable(kept[0]));
            const QString copy = backups + u'/' + kept[0];
            QCOMPARE(testsupport::readFile(copy), existing);
            QCOMPARE(identity(copy).permissions, mode_t(0600));
            QVERIFY(QFile::remove(copy));
            return;
        }
        QVERIFY2(!seen.ended && seen.exitCode == 0,
                 "the save crashed, ended the program or ran for a minute");
        if (fault & kUnprivileged) {
            const uid_t user = ::geteuid() == 0 ? kNobody : ::geteuid();
            QCOMPARE(seen.notes,
                     QStringList{u"running as %1, read-only folder refuses"_qs.arg(user)});
        }
        if (fault & kHuge) {
            QCOMPARE(seen.notes.size(), 1);
            const long grown = seen.notes[0].split(u' ')[2].toLong();
            QVERIFY2(grown < kMostGrowthKiB, qPrintable(seen.notes[0]));
        }
        QCOMPARE(kept, QStringList());
        QCOMPARE(seen.boxes.size(), 2);
        if (succeeds) {
            QCOMPARE(seen.boxes[0], saved(path));
            QCOMPARE(testsupport::readFile(path), savedDisplay());
            // A link is written through, not replaced by a file of its own.
            QCOMPARE(QFileInfo(path).isSymLink(), link);
            QCOMPARE(strays(folder), QStringList());
            if (!existing.isNull()) {
                const Identity is = identity(path);
                QCOMPARE(is.owner, was.owner);
                QCOMPARE(is.group, was.group);
                QCOMPARE(is.permissions, was.permissions);
                if (inPlace) {
                    QCOMPARE(is.inode, was.inode);
                }
            }
            if (!twin.isEmpty()) {
                QCOMPARE(testsupport::readFile(base + u'/' + twin), savedDisplay());
            }
        } else {
            QCOMPARE(seen.boxes[0].caption, u"Error !"_qs);
            QCOMPARE(seen.boxes[0].icon, Icon::Critical);
            const QString prefix = failurePrefix(path);
            QVERIFY2(seen.boxes[0].text.startsWith(prefix) &&
                         !seen.boxes[0].text.sliced(prefix.size()).trimmed().isEmpty(),
                     qPrintable(seen.boxes[0].text));
            QVERIFY2(seen.boxes[0].text.sliced(prefix.size()).contains(reason),
                     qPrintable(seen.boxes[0].text));
            QCOMPARE(listing(folder), before);
            if (!existing.isNull()) {
                QCOMPARE(testsupport::readFile(path), existing);
            }
        }
        QCOMPARE(seen.boxes[1], saved(second));
        QCOMPARE(testsupport::readFile(second), savedDisplay());
    }
};

QTEST_MAIN(SaveFaultsTest)
#include "tst_savefaults.moc"
