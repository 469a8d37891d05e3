/*
 * Puts itself in place of the current platform hooks when built and restores the former ones when
 * destroyed, so nested instances must end in reverse order.
 */
#include "BenchHooks.h"

#include <QCoreApplication>

#include <cstdlib>

namespace bench {

BenchHooks::BenchHooks() : previous_(platform::setHooks(this)) {}

BenchHooks::~BenchHooks() {
    platform::setHooks(previous_);
}

void BenchHooks::messageBox(const QString& text, platform::Icon, const QString&) {
    // Each box overwrites the text of the one before.
    lastBox = text;
}

QString BenchHooks::saveFileName(const QString&, const QString&, const QString&) {
    return savePath;
}

void BenchHooks::yield() {
    QCoreApplication::processEvents();
}

void BenchHooks::endProgram() {
    std::exit(0);
}

QString BenchHooks::applicationFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace bench
