// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The text the system's own converter (iconv) makes of bytes as Windows-1252, a source of its own
// to check the program's table against; the five bytes the code page leaves undefined, which
// iconv refuses, stand for the C1 controls of the same value.
QString decodeWindows1252(const QByteArray& bytes);

}  // namespace testsupport
