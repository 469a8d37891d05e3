// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHooks.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QtGlobal>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Runs in the child. The fields go out in the order in which runInChild reads them back, with the
// box count ahead of the boxes, so both must change together. _exit skips destructors and exit
// handlers, so the child does not remove temporary folders that the parent still uses.
[[noreturn]] void report(const FakeHooks& hooks, bool ended, int status = 0,
                         const QString& errorLine = {}) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << ended << errorLine << hooks.beeps << hooks.notes << qint32(hooks.boxes.size());
    for (const Box& box : hooks.boxes) {
        out << box.text << int(box.icon) << box.caption;
    }
    qsizetype done = 0;
    // A pipe may take fewer bytes than offered, so each pass goes on from what was already
    // written.
    while (done < bytes.size()) {
        const ssize_t n = ::write(hooks.reportFd, bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            break;
        }
        done += n;
    }
    ::close(hooks.reportFd);
    ::_exit(status);
}

}  // namespace

// previous_ is declared last, so the other members are ready before this object is installed.
FakeHooks::FakeHooks() : previous_(hooks::install(this)) {}

FakeHooks::~FakeHooks() {
    hooks::install(previous_);
}

void FakeHooks::messageBox(const QString& text, hooks::Icon icon, const QString& caption) {
    boxes.append({text, icon, caption});
    // The box is recorded first, so the callback already finds it in boxes.
    if (onBox) {
        onBox(boxes.last());
    }
}

QString FakeHooks::saveFileName(const QString& title, const QString& filter,
                                const QString& initialName) {
    saveRequests.append({title, filter, initialName});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

void FakeHooks::yield() {
    // Counting comes before the lookup, so key 1 runs at the first yield.
    ++yields;
    if (const auto action = atYield.constFind(yields); action != atYield.constEnd()) {
        action.value()();
    }
    // Events that the action posted are delivered before the caller resumes.
    QCoreApplication::processEvents();
}

void FakeHooks::endProgram(int status, const QString& errorLine) {
    // Without a pipe there is no child to end, and this function may not return, so the run is
    // aborted.
    if (reportFd >= 0) {
        report(*this, true, status, errorLine);
    }
    qFatal("The program ended outside runInChild");
}

QByteArray readToEnd(int fd) {
    QByteArray bytes;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, n);
    }
    return bytes;
}

ChildResult runInChild(FakeHooks& hooks, const std::function<void()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        qFatal("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        hooks.reportFd = fds[1];
        body();
        // The body came back without endProgram, which is told as ended = false with status 0.
        report(hooks, false);
    }
    ::close(fds[1]);
    // Reading comes before waitpid: a child whose report overfills the pipe blocks until someone
    // reads it. The read ends only once every write end is closed, hence the close above.
    const QByteArray bytes = readToEnd(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    ChildResult result;
    // A child killed by a signal has no exit status and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    QDataStream in(bytes);
    // If the child died before reporting, the stream is empty, count reads as 0 and no box is
    // added.
    qint32 count = 0;
    in >> result.ended >> result.errorLine >> result.beeps >> result.notes >> count;
    for (qint32 i = 0; i < count; ++i) {
        Box box;
        int icon = 0;
        in >> box.text >> icon >> box.caption;
        box.icon = static_cast<hooks::Icon>(icon);
        result.boxes.append(box);
    }
    return result;
}

}  // namespace testsupport
