// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hooks.h"

#include "ProcessHooks.h"

#include <cstdlib>

namespace hooks {

namespace {

ProcessHooks processHooks;
Hooks* installed = &processHooks;

}  // namespace

Hooks& current() {
    return *installed;
}

void endProgram(int status, const QString& errorLine) {
    current().endProgram(status, errorLine);
    std::abort();  // resuming here would let a scan go on after the program ended
}

Hooks* install(Hooks* h) {
    Hooks* previous = installed;
    installed = h ? h : &processHooks;
    return previous;
}

}  // namespace hooks
