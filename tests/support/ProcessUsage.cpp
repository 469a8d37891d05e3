// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessUsage.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

// Samples this process's memory and open files from the kernel: the statm line and the fd folder
// under /proc, and getrusage for the peak. Nothing is kept between calls, so a test can take a
// figure before and after some work and compare the two.
qint64 residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        qFatal("cannot read /proc/self/statm");
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // Field 1 counts resident pages: 500 pages of 4096 bytes give 500 * 4096 / 1024 = 2000 KiB.
    return fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE) / 1024;
}

qint64 peakResidentKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QStringList openFiles() {
    const QDir folder(QStringLiteral("/proc/self/fd"));
    // The listing is read whole first, so the descriptor it used is closed before any is looked at.
    const QStringList descriptors =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QStringList files;
    for (const QString& descriptor : descriptors) {
        char target[4096];
        // readlink adds no closing null byte, so length alone bounds the target. A negative
        // length, as for a descriptor closed since the listing, is skipped.
        const ssize_t length = ::readlink(
            QFile::encodeName(folder.filePath(descriptor)).constData(), target, sizeof target);
        if (length > 0 && target[0] == '/') {
            files << descriptor + u" -> " + QFile::decodeName(QByteArray(target, length));
        }
    }
    files.sort();
    return files;
}

}  // namespace testsupport
