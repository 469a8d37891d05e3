// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageHandler.h"

#include "text/TerminalText.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace platform {

namespace {

QStringView linePrefix;

// Qt ends the program itself after a fatal message, once this has written it.
void writeLine(QtMsgType, const QMessageLogContext&, const QString& message) {
    const QByteArray line = (linePrefix + text::escapedForTerminal(message) + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}

}  // namespace

void installMessageHandler(QStringView prefix) {
    linePrefix = prefix;
    qInstallMessageHandler(writeLine);
}

}  // namespace platform
