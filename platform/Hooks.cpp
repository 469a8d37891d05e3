// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hooks.h"

#include "ProcessHooks.h"

#include <cstdlib>

namespace platform {

namespace {

ProcessHooks processHooks;
Hooks* current = &processHooks;

}  // namespace

Hooks& hooks() {
    return *current;
}

void endProgram(int status, const QString& errorLine) {
    hooks().endProgram(status, errorLine);
    std::abort();  // resuming here would let a scan go on after the program ended
}

Hooks* setHooks(Hooks* h) {
    Hooks* previous = current;
    current = h ? h : &processHooks;
    return previous;
}

}  // namespace platform
