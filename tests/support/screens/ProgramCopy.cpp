// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramCopy.h"

#include "AppFixture.h"
#include "app/Program.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace testsupport::screens {

namespace {

// Forks the test process into a second copy of the program and brings back what it does through a
// pipe. The child writes a line for each box and one on how it started, then sleeps inside the
// constructor; the parent gathers the lines in outcome and stops the child in kill. A newline ends
// a line on the pipe, so this function escapes those within the text and outcome restores them.
void tell(int fd, const QString& line) {
    const QByteArray bytes = line.toUtf8().replace('\n', "\\n") + '\n';
    if (::write(fd, bytes.constData(), bytes.size()) != bytes.size()) {
        ::_exit(3);
    }
}

}  // namespace

ProgramCopy::ProgramCopy(testsupport::FakeHooks& hooks, const std::function<QString()>& prepare,
                         const int* gate) {
    int fds[2];
    if (::pipe(fds) != 0) {
        qFatal("pipe failed");
    }
    pid_ = ::fork();
    if (pid_ != 0) {
        ::close(fds[1]);
        // With the parent's write end closed, reads from fd_ reach end of file once the child is
        // gone.
        fd_ = fds[0];
        return;
    }
    ::close(fds[0]);
    const int out = fds[1];
    if (prepare) {
        if (const QString line = prepare(); !line.isEmpty()) {
            tell(out, line);
        }
    }
    // A copy outlives no test, however that test ends. Set after prepare: a change of user
    // clears it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The child inherited the gate's write end too; while it held that open, the read below could
    // never see end of file.
    if (gate != nullptr) {
        ::close(gate[1]);
        char byte;
        while (::read(gate[0], &byte, 1) > 0) {
        }
    }
    hooks.onBox = [out](const testsupport::Box& box) {
        tell(out, box.caption + u" | " + box.text);
    };
    // Where the hooks report when the program ends: this copy tells its end by its exit code.
    hooks.reportFd = ::open("/dev/null", O_WRONLY);
    app::Program program(hooks, data::Database::besideProgram(hooks.applicationFolder()));
    program.start();
    const QStringList screens = AppFixture::visibleScreens();
    tell(out, screens == QStringList{QStringLiteral("Form3")}
                  ? QStringLiteral("started")
                  : u"started, showing " + screens.join(u','));
    // Returning from here would let the child run the rest of the test as a second test process.
    for (;;) {
        ::pause();
    }
}

ProgramCopy::~ProgramCopy() {
    kill();
    ::close(fd_);
}

QStringList ProgramCopy::outcome() {
    QStringList lines;
    QByteArray pending;
    char chunk[512];
    for (;;) {
        // One read may bring several lines or part of one; the unfinished part waits in pending
        // for the next read.
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            lines << QString::fromUtf8(pending.left(end)).replace(u"\\n"_qs, u"\n"_qs);
            pending.remove(0, end + 1);
            if (lines.last().startsWith(u"started")) {
                return lines;
            }
        }
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n <= 0) {
            break;
        }
        pending.append(chunk, n);
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // The child has been collected, so its number may be reused; -1 keeps kill from signalling it.
    pid_ = -1;
    lines
        << QStringLiteral("ended (exit code %1)").arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return lines;
}

void ProgramCopy::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

}  // namespace testsupport::screens
