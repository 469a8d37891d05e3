// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run of the real program with its real hooks, as a user makes it: start, search, save,
// the reader, quit. The boxes and the Save dialog are Qt's own, answered from a timer. With a
// runtime folder of its own and a fresh home, the run leaves the home and the program's folder as
// they were, the saved file aside: it reads and writes no settings.
#include "Controls.h"
#include "FakeHooks.h"
#include "ReaderScreenDriver.h"
#include "SearchScreenDriver.h"
#include "app/Form3.h"
#include "app/Program.h"
#include "reader/screen/Form2.h"
#include "search/screen/Form1.h"
#include "widgets/QtHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned kHangSeconds = 120;

// Everything under folder with its size and time, hidden files and folders included.
QStringList everythingIn(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.nextFileInfo());
        found << info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                     info.lastModified().toString(Qt::ISODateWithMs);
    }
    found.sort();
    return found;
}

void tell(int fd, const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
        ::_exit(3);
    }
}

}  // namespace

class WholeRunTest : public QObject {
    Q_OBJECT

private slots:
    void run_leavesHomeAndProgramFolderAsTheyWere() {
        QTemporaryDir home;
        QTemporaryDir runtime;
        QTemporaryDir saves;
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            qunsetenv(name);
        }
        const QString programFolder = QCoreApplication::applicationDirPath();
        const QStringList folderBefore = everythingIn(programFolder);
        const QString saved = saves.filePath(u"results.txt"_qs);

        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        // The run paints, so it runs in a copy of this process, which never does: a copy forked
        // after painting would wait for ever on threads that fork does not copy. The program ends
        // that copy itself, through its farewell.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            ::alarm(kHangSeconds);
            const int out = fds[1];
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(&answer, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    tell(out, box->windowTitle());
                    box->accept();
                } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    tell(out, u"Save dialog"_qs);
                    dialog->findChild<QLineEdit*>(u"fileNameEdit"_qs)->setText(saved);
                    static_cast<QDialog*>(dialog)->accept();
                }
            });
            answer.start();
            widgets::QtHooks hooks;
            app::Program program(hooks, data::Database::besideProgram(hooks.applicationFolder()));
            program.start();
            testsupport::screens::clickCommand(*program.mainMenu(), app::Form3::kSearch);
            const testsupport::screens::SearchScreenDriver search(*program.searchScreen());
            search.search(u"mercy"_qs, false);
            search.click(search::screen::Form1::kSave);
            search.click(search::screen::Form1::kGotoMainScreen);
            testsupport::screens::clickCommand(*program.mainMenu(), app::Form3::kView);
            const testsupport::screens::ReaderScreenDriver reader(*program.readerScreen());
            reader.showSurat(1);
            reader.click(reader::screen::Form2::kExit);
            ::_exit(4);  // the farewell ends the program: never here
        }
        ::close(fds[1]);
        const QByteArray told = testsupport::readToEnd(fds[0]);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);

        QCOMPARE(QString::fromUtf8(told).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{u"Search Complete !"_qs, u"Save dialog"_qs, u"Result Saved !"_qs,
                              u"Mirvane."_qs, u"Mirvane."_qs}));
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the run did not end by its quit");
        QVERIFY(QFile(saved).size() > 0);
        QCOMPARE(
            QDir(saves.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{u"results.txt"_qs});
        QCOMPARE(everythingIn(home.path()), QStringList());
        // Its private folder, where it kept its lock, is all it made.
        const QStringList kept = everythingIn(runtime.path());
        QCOMPARE(kept.size(), 2);
        QVERIFY2(kept[1].startsWith(runtime.path() + u"/mirvane/mirvane.lock "),
                 qPrintable(kept[1]));
        QCOMPARE(everythingIn(programFolder), folderBefore);
    }
};

QTEST_MAIN(WholeRunTest)
#include "tst_wholerun.moc"
