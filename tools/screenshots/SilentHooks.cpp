/*
 * Installs itself as the platform's hooks when made and puts the previous ones back when
 * destroyed, so instances must nest.
 */
#include "SilentHooks.h"

#include <QCoreApplication>

#include <cstdlib>

SilentHooks::SilentHooks() : previous_(platform::setHooks(this)) {}

SilentHooks::~SilentHooks() {
    platform::setHooks(previous_);
}

void SilentHooks::yield() {
    QCoreApplication::processEvents();
}

void SilentHooks::endProgram() {
    std::exit(1);
}

QString SilentHooks::applicationFolder() {
    return QCoreApplication::applicationDirPath();
}
