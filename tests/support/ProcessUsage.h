// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtGlobal>

// What this process holds right now, as the kernel counts it.
namespace testsupport {

// Resident memory now, in KiB.
qint64 residentKb();
// The most resident memory this process has had, in KiB.
qint64 peakResidentKb();
// What the open descriptors that name a file in the file system point to, sorted. Pipes, sockets
// and event descriptors are left out: the toolkit's helper threads come and go with theirs.
QStringList openFiles();

}  // namespace testsupport
