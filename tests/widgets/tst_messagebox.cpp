// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QtHooks.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

using hooks::Icon;

// The real hooks: the message box as the user sees it, opened by QtHooks, read and dismissed from
// a timer; and the end of the program.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the number of lines the label must take, counting only line breaks in the
    // text; tags and entities are plain characters.
    void text_isShownAsPlainText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<Icon>("icon");
        QTest::newRow("search text with a tag")
            << "Your search for <i>zz</i> returned no results !" << 1 << Icon::Information;
        // Two CR LF pairs make three lines. Read as rich text, the pairs would be mere spaces and
        // the tag the one break, which makes two lines.
        QTest::newRow("break tag before CR LF") << "one<br>\r\ntwo\r\nthree" << 3 << Icon::Critical;
        QTest::newRow("path with a tag")
            << "\"/home/u/<b>a</b>.txt\" has been saved !\r\n&amp; &lt;" << 2 << Icon::Information;
    }
    void text_isShownAsPlainText() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(Icon, icon);
        struct {
            bool found = false;
            Qt::TextFormat format = Qt::AutoText;
            QString labelText;
            QString readAloud;
            int height = 0;
            int lineSpacing = 0;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QString caption;
        } seen;
        // Must be set up before messageBox(), which does not return until the box is dismissed;
        // the timer fires in the event loop that the box runs.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // This is the object name QMessageBox gives to the label that holds its text.
            auto* label =
                box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
            if (label == nullptr) {
                return;
            }
            // Copied while the box is open, so the checks after messageBox() need neither the box
            // nor its label.
            seen = {true,
                    label->textFormat(),
                    label->text(),
                    QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                    label->sizeHint().height(),
                    label->fontMetrics().lineSpacing(),
                    box->icon(),
                    box->windowTitle()};
            box->accept();
        });
        widgets::QtHooks().messageBox(text, icon, QStringLiteral("Caption <u>!</u>"));

        QVERIFY(seen.found);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.labelText, text);
        QCOMPARE(seen.readAloud, text);
        // The label is exactly as high as its lines: for three lines, three times the line
        // spacing.
        QCOMPARE(seen.height, lines * seen.lineSpacing);
        QCOMPARE(seen.icon,
                 icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information);
        QCOMPARE(seen.caption, QStringLiteral("Caption <u>!</u>"));
    }

    void endProgram_printsTheLineThenEndsWithTheStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("printed");
        // With an empty line nothing is printed, not even a line end.
        QTest::newRow("quit") << 0 << QString() << QByteArray();
        // The line comes out whole, spaces in the path included, with one line end added.
        QTest::newRow("refusal") << 1 << "mirvane: the database /a b/quran.txt is missing"
                                 << QByteArray("mirvane: the database /a b/quran.txt is missing\n");
    }
    // In a child process, whose standard error the test reads.
    void endProgram_printsTheLineThenEndsWithTheStatus() {
        QFETCH(int, status);
        QFETCH(QString, line);
        QFETCH(QByteArray, printed);
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            // The child has to end inside this call, because the code below is the parent's side
            // of the test.
            widgets::QtHooks().endProgram(status, line);
        }
        ::close(fds[1]);
        QByteArray seen;
        char chunk[256];
        // read() returns 0 only when no write end is open any more, which is why the parent closes
        // its own first. The output may come in several chunks, so they are joined.
        for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;) {
            seen.append(chunk, n);
        }
        ::close(fds[0]);
        int ended = 0;
        // Waiting comes after reading to the end, so the child cannot hang on a full pipe while
        // the parent waits for it.
        QCOMPARE(::waitpid(pid, &ended, 0), pid);
        // The status below has a meaning only for a process that exited by itself, not for one
        // ended by a signal.
        QVERIFY(WIFEXITED(ended));
        QCOMPARE(WEXITSTATUS(ended), status);
        QCOMPARE(seen, printed);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
