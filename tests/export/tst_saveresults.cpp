// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHooks.h"
#include "Fixture.h"
#include "export/SaveResults.h"
#include "hooks/CommonDialog.h"
#include "platform/InputFile.h"
#include "widgets/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <csignal>

using hooks::Icon;
using testsupport::Box;
using testsupport::FakeHooks;

// Runs a save from the results box to the disk without a user: a text is put in a box, the answer
// of the file dialog is laid ready in FakeHooks, and SaveResults is called. Each test then looks
// at the message boxes shown and at what the file system holds. The tests share one folder and one
// dialog, so each uses file names of its own. Those that lower a limit of the process do so in a
// child process, so that the later tests keep their own limits.
class SaveResultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // A member and not a local, so a file name left in it by one save is still there at the next,
    // as the test of the offered name needs.
    hooks::CommonDialog dialog{u"Enter a file name to store the results in it :"_qs,
                               u"Text Files|*.txt"_qs};

    // The one box expected after a save that worked. The path in it is the one really written,
    // with any suffix added and outer spaces gone.
    static Box saved(const QString& path) {
        return {u"The result has been saved successfully to \""_qs + path + u'"', Icon::Information,
                u"Result Saved !"_qs};
    }

    // Hidden and system entries are listed too, so that a temporary file left behind shows even if
    // its name starts with a dot.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    // Gives 0 for a path that cannot be read. A different number before and after a save tells
    // that a new file took the place of the old one.
    static ino_t inodeOf(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }

    // One the file may be given that a new file here would not get: for root any, for others a
    // second group of theirs. -1 when there is none.
    static gid_t otherGroup() {
        if (::geteuid() == 0) {
            return 65534;
        }
        // When the user has more than 64 groups, the call returns -1, the loop does not run, and
        // the answer is the same as for no second group.
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count; ++i) {
            if (groups[i] != ::getegid()) {
                return groups[i];
            }
        }
        return gid_t(-1);
    }

    // The address space this process has in use now, in bytes.
    static rlim_t addressSpace() {
        QFile statm(u"/proc/self/statm"_qs);
        // The first field is the total program size in pages, so it is multiplied by the page
        // size: 1000 pages of 4096 bytes are 4096000 bytes.
        return statm.open(QIODevice::ReadOnly)
                   ? rlim_t(statm.readAll().split(' ').value(0).toULongLong()) *
                         rlim_t(::sysconf(_SC_PAGESIZE))
                   : RLIM_INFINITY;
    }

    void save(FakeHooks& hooks, const QString& text, const QString& answer,
              text::Encoding encoding = text::Encoding::Windows1252) {
        widgets::RichTextBox box;
        box.setText(text);
        // One answer for one dialog, set before the save because SaveResults asks for the name
        // while it runs. An empty answer stands for a cancelled dialog.
        hooks.saveAnswers = {answer};
        exporting::SaveResults(box, dialog, encoding, hooks.privateFolder());
    }

    // Saves over path, checks that the save said so and put a new file in the old one's place, and
    // gives the new file's status in st. The caller returns when a check here failed.
    void saveReplacing(const QString& path, struct stat& st) {
        // Read before the save, since afterwards the path leads to the new file.
        const ino_t inode = inodeOf(path);
        FakeHooks hooks;
        save(hooks, u"new"_qs, path);
        QCOMPARE(hooks.boxes, QList<Box>{saved(path)});
        // A file rewritten in place would keep its mode, group and attributes by itself, and the
        // checks of the callers would pass without the save having carried anything over.
        QVERIFY2(inodeOf(path) != inode, "not replaced, so this tells nothing of a replacement");
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    }

private slots:
    void save_blankBox_saysNothingToSave() {
        for (const QString& text : {QString(), u"   "_qs}) {
            FakeHooks hooks;
            // A usable answer is laid ready even so: if the save did ask for a name, a file would
            // be written and the last check of this test would find it.
            save(hooks, text, dir.filePath(u"x.txt"_qs));
            QCOMPARE(hooks.boxes, (QList<Box>{{u"There is nothing in the results box to save !"_qs,
                                               Icon::Information, u"Mirvane"_qs}}));
            QVERIFY(hooks.saveRequests.isEmpty());
        }
        QVERIFY(!QFile::exists(dir.filePath(u"x.txt"_qs)));
    }

    void save_dialogOffersNoNameAndCancelEndsSilently() {
        FakeHooks hooks;
        // Left in the dialog as if from an earlier save; the request must still start with an
        // empty name.
        dialog.setFileName(u"previous.txt"_qs);
        save(hooks, u"text"_qs, u""_qs);
        QCOMPARE(hooks.saveRequests.size(), 1);
        QCOMPARE(hooks.saveRequests[0].title, u"Enter a file name to store the results in it :"_qs);
        QCOMPARE(hooks.saveRequests[0].filter, u"Text Files|*.txt"_qs);
        QCOMPARE(hooks.saveRequests[0].initialName, QString());
        QVERIFY(hooks.boxes.isEmpty());
    }

    void save_names_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("suffix added") << "results"
                                      << "results.txt";
        QTest::newRow("upper-case suffix kept") << "Results.TXT"
                                                << "Results.TXT";
        QTest::newRow("mixed-case suffix kept") << "a.TxT"
                                                << "a.TxT";
        // Only an ending of .txt, in whatever case, counts as the suffix. Another one is kept and
        // .txt is put after it.
        QTest::newRow("other suffix") << "results.text"
                                      << "results.text.txt";
        QTest::newRow("one letter") << "a"
                                    << "a.txt";
        QTest::newRow("spaces trimmed") << "  b.txt  "
                                        << "b.txt";
        QTest::newRow("spaces, quotes, accents, dash") << "-my \"r\u00e9sum\u00e9\" 1"
                                                       << "-my \"r\u00e9sum\u00e9\" 1.txt";
    }
    void save_names() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        FakeHooks hooks;
        const QString leadingSpaces = chosen.startsWith(u' ') ? u"  "_qs : QString();
        // The spaces go around the whole path and not inside it: "  b.txt  " becomes two spaces,
        // the folder, "/b.txt" and two spaces. After the folder's name they would be part of the
        // file name.
        const QString answer = leadingSpaces + dir.path() + u'/' + chosen.trimmed() +
                               (chosen.endsWith(u' ') ? u"  "_qs : QString());
        save(hooks, u"x"_qs, answer);
        const QString path = dir.path() + u'/' + written;
        QCOMPARE(hooks.boxes, QList<Box>{saved(path)});
        QVERIFY(QFile::exists(path));
    }

    void save_contents_areBoxTextPlusCrLfInWindows1252() {
        FakeHooks hooks;
        // The old file is longer than the new text, so bytes of it left at the end would show in
        // the comparison.
        const QString path = testsupport::writeFile(dir.filePath(u"c.txt"_qs),
                                                    QByteArray(5000, 'o'));  // longer than new
        save(hooks, u"\r\n\r\n001.001 caf\u00e9 \u20ac \u0627\r\n"_qs, path);
        // In Windows-1252 é is the byte E9 and the euro sign 80, while the Arabic letter has no
        // place there and becomes "?". The closing CR LF is added even though the text already
        // ends with one.
        QCOMPARE(testsupport::readFile(path), QByteArray("\r\n\r\n001.001 caf\xe9 \x80 ?\r\n\r\n"));
    }

    // From a UTF-8 database: every character kept, no byte-order mark, the same CR LF.
    void save_contents_fromUtf8DatabaseAreUtf8WithoutMark() {
        FakeHooks hooks;
        const QString path = dir.filePath(u"u.txt"_qs);
        save(hooks, u"\r\n\r\n001.001 \u0628\u0650 caf\u00e9 \U0001F4D6\r\n"_qs, path,
             text::Encoding::Utf8);
        QCOMPARE(
            testsupport::readFile(path),
            QByteArray("\r\n\r\n001.001 \xD8\xA8\xD9\x90 caf\xC3\xA9 \xF0\x9F\x93\x96\r\n\r\n"));
    }

    void save_whileDatabaseIsOpen_stillSaves() {
        FakeHooks hooks;
        const QString database = testsupport::writeFile(dir.filePath(u"db.txt"_qs), "a#");
        // Holds number 1 during the save, so the save has to write its file without needing that
        // number.
        platform::InputFile scan(database, text::Encoding::Windows1252);
        const QString path = dir.filePath(u"during.txt"_qs);
        save(hooks, u"kept"_qs, path);
        QCOMPARE(testsupport::readFile(path), QByteArray("kept\r\n"));
        QVERIFY(!scan.atEnd());
    }

    void save_failures_data() {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a folder") << "folder.txt";
        QTest::newRow("no such folder") << "missing/x.txt";
        QTest::newRow("a device other than the null device") << "full.txt";
    }
    void save_failures() {
        QFETCH(QString, chosen);
        // Made again for each row; from the second row on both entries exist already and these
        // calls change nothing.
        QDir(dir.path()).mkdir(u"folder.txt"_qs);
        // This device can be opened, but each write to it fails for want of space.
        QFile::link(u"/dev/full"_qs, dir.filePath(u"full.txt"_qs));
        FakeHooks hooks;
        const QString path = dir.filePath(chosen);
        save(hooks, u"text"_qs, path);
        // Exactly one box, so a failure is not followed by the message of success.
        QCOMPARE(hooks.boxes.size(), 1);
        QCOMPARE(hooks.boxes[0].icon, Icon::Critical);
        QCOMPARE(hooks.boxes[0].caption, u"Error !"_qs);
        // Only the beginning is compared, because the reason that follows differs from row to row.
        QVERIFY2(hooks.boxes[0].text.startsWith(u"Sorry ! The result could not be saved to \""_qs +
                                                path + u"\" !\r\n"_qs),
                 qPrintable(hooks.boxes[0].text));
    }

    void save_failedWrite_leavesExistingFileWhole() {
        const QString path = testsupport::writeFile(dir.filePath(u"keep.txt"_qs), "old contents");
        // Taken before the save, so that the comparison at the end finds a half-written temporary
        // file left in the folder.
        const QStringList before = entries(dir.path());
        FakeHooks hooks;
        const auto seen = testsupport::runInChild(hooks, [&] {
            // Files may grow to 1 KiB only: the new, larger text cannot be written.
            std::signal(SIGXFSZ, SIG_IGN);
            // With the signal ignored, a write past the limit returns an error; otherwise the
            // signal would end the process before the save could report anything.
            const rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            save(hooks, QString(4096, u'n'), path);
        });
        QVERIFY(!seen.ended);
        QCOMPARE(seen.boxes.size(), 1);
        QCOMPARE(seen.boxes[0].icon, Icon::Critical);
        QCOMPARE(testsupport::readFile(path), QByteArray("old contents"));
        QCOMPARE(entries(dir.path()), before);
    }

    // Memory that runs out in a save fails that save, and the next one works.
    void save_outOfMemory_failsAndTheNextSaveWorks() {
#ifdef MIRVANE_SANITIZE
        QSKIP("the sanitizers reserve more address space than any limit would leave");
#endif
        const QString path = dir.filePath(u"huge.txt"_qs);
        const QString next = dir.filePath(u"next.txt"_qs);
        FakeHooks hooks;
        const auto seen = testsupport::runInChild(hooks, [&] {
            // Should the failure escape, the copy ends at once, not in the test's crash report.
            std::signal(SIGABRT, SIG_DFL);
            widgets::RichTextBox huge;
            // Filled before the limit is lowered, so that only the memory asked for by the save
            // meets it. The text itself takes 128 MiB, at two bytes for each character.
            huge.setText(QString(64 * 1024 * 1024, u'x'));
            // Room for the save's own steps, not for the 64 MiB of its bytes.
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            // Set from what is in use now, as a fixed figure could already be passed or be far too
            // wide. Only the soft limit goes down: the hard one stays, or an ordinary user could
            // not raise the soft one again below.
            const rlimit lowered{addressSpace() + 16 * 1024 * 1024, limit.rlim_max};
            ::setrlimit(RLIMIT_AS, &lowered);
            // Done by hand and not through save(), which would build and fill its own box under
            // the lowered limit.
            hooks.saveAnswers = {path};
            exporting::SaveResults(huge, dialog, text::Encoding::Windows1252,
                                   hooks.privateFolder());
            ::setrlimit(RLIMIT_AS, &limit);
            // Runs in the same process with the old limit back, to show that the failed save left
            // nothing behind that stops the next.
            save(hooks, u"small"_qs, next);
        });
        QVERIFY(!seen.ended);
        QCOMPARE(seen.boxes.size(), 2);
        QCOMPARE(seen.boxes[0].text, u"Sorry ! The result could not be saved to \""_qs + path +
                                         u"\" !\r\nthere is not enough memory"_qs);
        QCOMPARE(seen.boxes[1], saved(next));
        // The failed save must not leave an empty or partial file under the chosen name.
        QVERIFY(!QFile::exists(path));
    }

    // The null device is written as it stands, never replaced by a file.
    void save_toNullDevice_writesIt() {
        const QString path = dir.filePath(u"null.txt"_qs);
        // The link's own name ends in .txt, so no suffix is added and the save goes to the device
        // behind it.
        QVERIFY(QFile::link(u"/dev/null"_qs, path));
        FakeHooks hooks;
        save(hooks, u"text"_qs, path);
        QCOMPARE(hooks.boxes, QList<Box>{saved(path)});
        // A new file moved over the path would have taken the place of the link.
        QVERIFY(QFileInfo(path).isSymLink());
        struct stat st {};
        // The device itself is looked at too: a save that followed the link and replaced its
        // target, as root could, would leave an ordinary file there.
        QVERIFY(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));
    }

    // Replacing one's own file by a new one must not show: the old permissions and extended
    // attributes carry over.
    void save_overOwnFile_keepsPermissionsAndAttributes() {
        const QString path = testsupport::writeFile(dir.filePath(u"marked.txt"_qs), "old");
        const QByteArray name = QFile::encodeName(path);
        // 0640 differs from the 0644 that a new file gets under the common umask of 022, so the
        // mode shows whether it was carried over.
        QVERIFY(::chmod(name.constData(), 0640) == 0);
        if (::setxattr(name.constData(), "user.mirvane.note", "kept", 4, 0) != 0) {
            QSKIP("the file system takes no user extended attributes");
        }
        struct stat st {};
        saveReplacing(path, st);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The mask leaves out the bits for the kind of file, which st_mode holds as well.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        // Filled with zeros because the attribute is stored as four bytes without a terminator;
        // the zeros after them end the string for the comparison below.
        char value[16] = {};
        QCOMPARE(::getxattr(name.constData(), "user.mirvane.note", value, sizeof value), 4);
        QCOMPARE(QByteArray(value), QByteArray("kept"));
    }

    void save_overOwnFileOfAnotherGroup_keepsTheGroup() {
        const QString path = testsupport::writeFile(dir.filePath(u"grouped.txt"_qs), "old");
        const QByteArray name = QFile::encodeName(path);
        const gid_t group = otherGroup();
        if (group == gid_t(-1)) {
            QSKIP("this user has no second group to give the file");
        }
        // An owner of -1 leaves the owner as it is, so only the group changes, which a user may do
        // for a group he belongs to.
        QVERIFY(::chown(name.constData(), uid_t(-1), group) == 0);
        struct stat st {};
        saveReplacing(path, st);
        if (QTest::currentTestFailed()) {
            return;
        }
        // A file newly made here would normally get the user's own group or the folder's, so the
        // other group can only come from the file replaced.
        QCOMPARE(st.st_gid, group);
    }
};

QTEST_MAIN(SaveResultsTest)
#include "tst_saveresults.moc"
