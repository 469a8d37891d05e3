// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessHooks.h"

#include "platform/ExecutableFolder.h"
#include "platform/InputFile.h"
#include "platform/PrivateFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace hooks {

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
    platform::closeAllFiles();
    if (!errorLine.isEmpty()) {
        std::fputs(qPrintable(errorLine + u'\n'), stderr);
    }
    // At once: no handler, destructor or pending event of the running scan may run after this.
    std::_Exit(status);
}

QString ProcessHooks::applicationFolder() {
    static const QString folder = platform::executableFolder();
    return folder;
}

// Found once, when first asked for, and kept open until the process ends.
const platform::PrivateFolder& ProcessHooks::privateFolder() {
    static const platform::PrivateFolder folder = platform::PrivateFolder::ofUser();
    return folder;
}

}  // namespace hooks
