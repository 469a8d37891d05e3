// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeakMemory.h"

#include "Benchmarks.h"
#include "SearchScreen.h"
#include "SearchScreenDriver.h"
#include "data/Module1.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

// Shared by the code that prints the figure and the code that parses it, so the two cannot drift
// apart.
const QString& peakLine() {
    static const QString name = QStringLiteral("peak_rss_bytes=");
    return name;
}

// The high-water mark of this process's resident memory. The kernel's figure for a child
// (getrusage, wait4) cannot serve: on Linux it starts from the parent's own peak, carried through
// the exec, so every child would report at least what this whole benchmark run has used.
qint64 ownPeakRss() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The multiline option lets ^ and $ match at each line of the file, not just at its two ends.
    // The kernel's kB are units of 1024 bytes: 51200 kB gives 52428800.
    static const QRegularExpression line(QStringLiteral(R"(^VmHWM:\s+(\d+) kB$)"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

}  // namespace

ChildRun runPeakRssChild(const QString& database) {
    QProcess child;
    const auto start = std::chrono::steady_clock::now();
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kPeakRssArgument), database});
    // Waits without a time limit. A nonzero exit code does not throw here; it is handed on in
    // run.status.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
        throw std::runtime_error("the peak memory child did not finish");
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    ChildRun run;
    run.seconds = took.count();
    run.status = child.exitCode();
    const QString output = QString::fromLatin1(child.readAllStandardOutput());
    // Takes the digits between the prefix and the line's end; without the prefix, peakRssBytes
    // keeps its 0.
    if (const qsizetype at = output.indexOf(peakLine()); at >= 0) {
        run.peakRssBytes = output.sliced(at + peakLine().size()).section(u'\n', 0, 0).toLongLong();
    }
    return run;
}

int reportPeakRssOf(char* command[]) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Redirects the command alone; this process keeps its own standard output for the peak line.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    // The order matters: after a failed spawn wait4 is not reached, where a pid of -1 would mean
    // waiting for any child. A command ended by a signal also gives 2, with no peak line printed.
    if (failed != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
        return 2;
    }
    std::printf("%s%lld\n", qPrintable(peakLine()), static_cast<long long>(usage.ru_maxrss) * 1024);
    return WEXITSTATUS(status);
}

qint64 peakRssOf(const QStringList& command) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QString::fromLatin1(kPeakRssOfArgument)} + command);
    // The go-between passes on the command's own exit status, so a command that runs but ends with
    // a nonzero status yields 0 as well.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        return 0;
    }
    const QString output = QString::fromLatin1(child.readAllStandardOutput());
    const qsizetype at = output.indexOf(peakLine());
    return at < 0 ? 0 : output.sliced(at + peakLine().size()).section(u'\n', 0, 0).toLongLong();
}

int searchTheAndPaint(const QString& database, const testsupport::FakeHooks& hooks) {
    SearchScreen screen;
    screen.useDatabase(database);
    screen.driver().search(QStringLiteral("the"), false);
    screen.paintResults();
    // Leaves before the peak is printed, so the parent sees status 2 and a peak of 0.
    if (!screen.waitUntilDocumentWhole()) {
        return 2;
    }
    // The high-water mark never falls during the run, so one reading after the painting covers the
    // search too. It is printed before the matches are judged, so a search that found nothing
    // still reports its peak.
    std::printf("%s%lld\n", qPrintable(peakLine()), static_cast<long long>(ownPeakRss()));
    return testsupport::screens::SearchScreenDriver::matchCount(lastBox(hooks)) > 0 ? 0 : 1;
}

}  // namespace bench
