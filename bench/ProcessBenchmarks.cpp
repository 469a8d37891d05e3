// SPDX-License-Identifier: GPL-3.0-or-later
#include "Benchmarks.h"
#include "Fixture.h"
#include "PeakMemory.h"
#include "ScaledDatabases.h"
#include "Timing.h"
#include "data/VerseKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Runs argv as a process with its standard output into out (a descriptor) and returns its exit
// status, or -1 when it did not end normally.
int runProcess(const std::vector<QByteArray>& argv, int out) {
    std::vector<char*> pointers;
    for (const QByteArray& argument : argv) {
        pointers.push_back(const_cast<char*>(argument.constData()));
    }
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    // The rows past a surat's end write thousands of lines there.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || ::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs argv once with its standard output into a file of its own and returns that output.
QByteArray outputOf(const std::vector<QByteArray>& argv, int& status) {
    FILE* file = std::tmpfile();
    if (file == nullptr) {
        throw std::runtime_error("no temporary file");
    }
    status = runProcess(argv, ::fileno(file));
    QFile output;
    output.open(file, QIODevice::ReadOnly);
    output.seek(0);
    const QByteArray bytes = output.readAll();
    std::fclose(file);
    return bytes;
}

// Runs argv with its standard output into out, a regular file emptied first: not the null
// device, on which grep stops at its first match since nothing is to be printed.
double secondsOf(const std::vector<QByteArray>& argv, int out) {
    if (::ftruncate(out, 0) != 0 || ::lseek(out, 0, SEEK_SET) != 0) {
        throw std::runtime_error("the output file cannot be emptied");
    }
    const auto start = std::chrono::steady_clock::now();
    if (runProcess(argv, out) != 0) {
        throw std::runtime_error("a timed process failed");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times command and the pipeline in turn, so that both see the machine at the same speed; check
// reads the command's output and the pipeline's once beforehand (an empty answer: right).
void registerAgainstPipeline(
    const char* name, const std::vector<QByteArray>& command,
    const std::vector<QByteArray>& pipeline,
    const std::function<QString(benchmark::State&, const QByteArray&, const QByteArray&)>& check) {
    benchmark::RegisterBenchmark(
        name,
        [=](benchmark::State& state) {
            int commandStatus = -1;
            int pipelineStatus = -1;
            const QByteArray printed = outputOf(command, commandStatus);
            const QByteArray counted = outputOf(pipeline, pipelineStatus).trimmed();
            const QString problem = commandStatus != 0 || pipelineStatus != 0
                                        ? QStringLiteral("a process failed")
                                        : check(state, printed, counted);
            if (!problem.isEmpty()) {
                state.SkipWithError(problem.toStdString().c_str());
                return;
            }
            FILE* output = std::tmpfile();
            if (output == nullptr) {
                throw std::runtime_error("no temporary file");
            }
            const int out = ::fileno(output);
            std::vector<double> times;
            std::vector<double> pipelines;
            for (auto _ : state) {
                const double took = secondsOf(command, out);
                state.SetIterationTime(took);
                times.push_back(took);
                pipelines.push_back(secondsOf(pipeline, out));
            }
            std::fclose(output);
            const double alongside = median(pipelines);
            state.counters["pipeline_ms"] = alongside * 1e3;
            state.counters["x_pipeline"] = median(times) / alongside;
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Times argv (whose status must be status) in every iteration, after check has read its output
// once (an empty answer: right).
void registerTimed(const std::string& name, const std::vector<QByteArray>& argv, int status,
                   const std::function<QString(const QByteArray&)>& check) {
    benchmark::RegisterBenchmark(
        name.c_str(),
        [=](benchmark::State& state) {
            int seen = -1;
            const QString problem = check(outputOf(argv, seen));
            if (seen != status || !problem.isEmpty()) {
                state.SkipWithError(problem.isEmpty() ? "the process failed"
                                                      : problem.toStdString().c_str());
                return;
            }
            FILE* output = std::tmpfile();
            if (output == nullptr) {
                throw std::runtime_error("no temporary file");
            }
            for (auto _ : state) {
                const auto start = std::chrono::steady_clock::now();
                if (runProcess(argv, ::fileno(output)) != status) {
                    state.SkipWithError("the process failed");
                    break;
                }
                state.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            std::fclose(output);
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The peak resident memory of command, a request of the command line; prepare() makes what it reads
// before the first run.
void registerPeakRss(const char* name, const QStringList& command,
                     const std::function<void()>& prepare) {
    benchmark::RegisterBenchmark(
        name,
        [=](benchmark::State& state) {
            prepare();
            qint64 peak = 0;
            for (auto _ : state) {
                const auto start = std::chrono::steady_clock::now();
                peak = peakRssOf(command);
                state.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            if (peak <= 0) {
                state.SkipWithError("the command failed");
                return;
            }
            state.counters["peak_rss"] = static_cast<double>(peak);
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Two million verses, all of surat 2 (75 MB), written at path unless they are there already.
void writeLongSurat(const QString& path) {
    if (QFileInfo::exists(path)) {
        return;
    }
    QByteArray records;
    records.reserve(75'000'000);
    for (int verse = 0; verse < kLongSuratVerses; ++verse) {
        records += data::VerseKey{2, verse % 999 + 1}.text().toLatin1() + " verse " +
                   QByteArray::number(verse) + " of a long surat#";
    }
    testsupport::writeFile(path, records);
}

// The record of marks, written at path unless it is there already.
void writeMarksRecord(const QString& path) {
    if (!QFileInfo::exists(path)) {
        testsupport::writeFile(
            path, "\xEF\xBB\xBF" + QString(kMarksRecordUnits, QChar(0x064E)).toUtf8() + '#');
    }
}

// The command line on the database 100 times the real one, on a surat of two million verses, and
// with thousands of references.
void registerCommandLineScale(const QByteArray& program, const QByteArray& database,
                              const ScaledDatabases& large) {
    const QString hundredfold = large.path(kLargeScale);
    const std::pair<const char*, QStringList> requests[] = {
        {row::kPeakRssSearchE, {u"--search"_qs, u"e"_qs}},
        {row::kPeakRssCount, {u"--search"_qs, u"e"_qs, u"--count"_qs}},
        {row::kPeakRssJson, {u"--search"_qs, u"e"_qs, u"--json"_qs}},
        {row::kPeakRssAsSaved, {u"--search"_qs, u"e"_qs, u"--as-saved"_qs}},
    };
    for (const auto& [name, request] : requests) {
        registerPeakRss(
            name, QStringList{QFile::decodeName(program), u"--database"_qs, hundredfold} + request,
            [] {});
    }
    const QString longSurat = large.scratchPath(QStringLiteral("surat-2m.txt"));
    registerPeakRss(
        row::kPeakRssShowSurat,
        {QFile::decodeName(program), u"--database"_qs, longSurat, u"--show"_qs, u"2"_qs},
        [=] { writeLongSurat(longSurat); });
    const QString marks = large.scratchPath(QStringLiteral("marks-60mi.txt"));
    const QStringList searchMarks{QFile::decodeName(program), u"--database"_qs, marks,
                                  u"--search"_qs, QString(QChar(0x064E))};
    registerPeakRss(row::kPeakRssLooseMarks, searchMarks, [=] { writeMarksRecord(marks); });
    registerPeakRss(row::kPeakRssLooseMarksColour, searchMarks + QStringList{u"--color=always"_qs},
                    [=] { writeMarksRecord(marks); });
    registerTimed(row::kHeadOne,
                  {"/bin/sh", "-c", "\"$0\" --database \"$1\" --search e | head -1", program,
                   QFile::encodeName(hundredfold)},
                  0, [](const QByteArray& printed) {
                      return printed.startsWith("001.001 ") && printed.count('\n') == 1
                                 ? QString()
                                 : QStringLiteral("the first line is not 001.001");
                  });
    QByteArray ayats = "2:255";
    QByteArray pastTheEnd = "1:9";
    for (int i = 1; i < kReferences; ++i) {
        ayats += ",2:255";
    }
    for (int i = 1; i < kReferencesPastTheEnd; ++i) {
        pastTheEnd += ",1:9";
    }
    registerTimed(row::kReferences, {program, "--database", database, "--show", ayats, "--count"},
                  0, [](const QByteArray& printed) {
                      return printed == QByteArray::number(kReferences) + '\n'
                                 ? QString()
                                 : QStringLiteral("not every reference was printed");
                  });
    registerTimed(row::kReferencesPastTheEnd,
                  {program, "--database", database, "--show", pastTheEnd, "--count"}, 1,
                  [](const QByteArray& printed) {
                      return printed == "0\n" ? QString() : QStringLiteral("a verse was found");
                  });
}

}  // namespace

void registerProcessBenchmarks(const BenchContext& context, const ScaledDatabases& large) {
    const QByteArray program =
        QFile::encodeName(QCoreApplication::applicationDirPath()) + "/mirvane";
    const QByteArray database = QFile::encodeName(context.databases.realPath());
    // What a user would type instead: every record on a line of its own, the lines holding "the"
    // in any case printed, or counted. The shell's own start is part of it, as it is for the user.
    const std::vector<QByteArray> lines{"/bin/sh", "-c", "tr '#' '\\n' < \"$0\" | grep -i -F the",
                                        database};
    const std::vector<QByteArray> counted{"/bin/sh", "-c",
                                          "tr '#' '\\n' < \"$0\" | grep -c -i -F the", database};
    // The database is plain ASCII without line breaks in its verses: the lines are the records.
    registerAgainstPipeline(
        row::kProcessSearchTheLines, {program, "--search", "the"}, lines,
        [](benchmark::State& state, const QByteArray& printed, const QByteArray& grepped) {
            state.counters["records"] = static_cast<double>(printed.count('\n'));
            return !printed.isEmpty() && printed.trimmed() == grepped
                       ? QString()
                       : QStringLiteral("the program and the pipeline print other lines");
        });
    registerAgainstPipeline(
        row::kProcessSearchTheCount, {program, "--search", "the", "--count"}, counted,
        [](benchmark::State&, const QByteArray& printed, const QByteArray& count) {
            return printed.trimmed() == count && count.toInt() > 0
                       ? QString()
                       : QStringLiteral("the program and the pipeline count other records");
        });
    registerAgainstPipeline(
        row::kProcessSearchThe, {program, "--search", "the", "--as-saved"}, counted,
        [](benchmark::State& state, const QByteArray& printed, const QByteArray& count) {
            // Each record the search prints as saved follows a blank line.
            const qsizetype records = printed.count("\r\n\r\n");
            state.counters["records"] = static_cast<double>(records);
            return records > 0 && QByteArray::number(records) == count
                       ? QString()
                       : QStringLiteral("the program and the pipeline find other records");
        });
    registerCommandLineScale(program, database, large);
    // The program's start and end alone, nearly all of it the loading of the Qt libraries.
    registerAgainstPipeline("process/version_vs_pipeline", {program, "--version"}, counted,
                            [](benchmark::State&, const QByteArray& printed, const QByteArray&) {
                                return printed.startsWith("mirvane ")
                                           ? QString()
                                           : QStringLiteral("--version printed nothing");
                            });
}

}  // namespace bench
