// SPDX-License-Identifier: GPL-3.0-or-later
// The real Save dialog, opened by QtHooks under a home of the test's own and answered from a timer:
// it chooses the file and keeps no history, read or written.
#include "widgets/QtHooks.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Everything under folder, hidden files and folders included.
QStringList everythingIn(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    found.sort();
    return found;
}

}  // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir chosenFolder;
    QTemporaryDir visitedBefore;
    widgets::QtHooks hooks;

    // Opens the dialog and, once it shows, picks name in it; says which folder it showed first.
    QString save(const QString& name, QString& shownFolder) {
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (dialog != nullptr && dialog->isVisible()) {
                    timer.stop();
                    shownFolder = dialog->directory().absolutePath();
                    // Typed as the user types it, then Save.
                    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (edit != nullptr) {
                        edit->setText(name);
                    }
                    static_cast<QDialog*>(dialog)->accept();
                    return;
                }
            }
        });
        timer.start();
        return hooks.saveFileName(QStringLiteral("Enter a file name to store the results in it :"),
                                  QStringLiteral("Text Files|*.txt"), QString());
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid() && runtime.isValid() && chosenFolder.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            qunsetenv(name);
        }
    }

    void dialog_choosesTheFile_andLeavesHomeAsItWas() {
        const QString path = chosenFolder.filePath(QStringLiteral("results.txt"));
        QString shown;
        QCOMPARE(save(path, shown), path);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(everythingIn(home.path()), QStringList());
        QCOMPARE(everythingIn(runtime.path()), QStringList());
    }

    // History another program's dialog left in Qt's settings is not offered, and stays as it was.
    void dialog_readsNoHistory() {
        const QString settings = home.filePath(QStringLiteral(".config/QtProject.conf"));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
        const QByteArray history =
            "[FileDialog]\nlastVisited=" + QUrl::fromLocalFile(visitedBefore.path()).toEncoded() +
            "\nhistory=" + QUrl::fromLocalFile(visitedBefore.path()).toEncoded() + "\n";
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(history) == history.size());
        file.close();

        const QString path = chosenFolder.filePath(QStringLiteral("again.txt"));
        QString shown;
        QCOMPARE(save(path, shown), path);
        QVERIFY2(shown != visitedBefore.path(), qPrintable(shown));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), history);
        QCOMPARE(everythingIn(home.path()),
                 (QStringList{home.filePath(QStringLiteral(".config")), settings}));
    }
};

QTEST_MAIN(SaveDialogTest)
#include "tst_savedialog.moc"
