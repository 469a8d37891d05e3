// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessHooks.h"

#include "InputFile.h"
#include "PrivateFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace platform {

void ProcessHooks::messageBox(const QString& text, Icon, const QString& caption) {
    std::fputs(qPrintable(caption + u": " + text + u'\n'), stderr);
}

QString ProcessHooks::saveFileName(const QString&, const QString&, const QString&) {
    return {};
}

void ProcessHooks::yield() {
    QCoreApplication::processEvents();
}

void ProcessHooks::endProgram(int status, const QString& errorLine) {
    closeAllFiles();
    if (!errorLine.isEmpty()) {
        std::fputs(qPrintable(errorLine + u'\n'), stderr);
    }
    // At once: no handler, destructor or pending event of the running scan may run after this.
    std::_Exit(status);
}

QString ProcessHooks::applicationFolder() {
    return QCoreApplication::applicationDirPath();
}

QString ProcessHooks::privateFolder() {
    static const QString folder = userPrivateFolder();
    return folder;
}

}  // namespace platform
