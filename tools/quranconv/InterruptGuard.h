// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <signal.h>

namespace quranconv {

// Holds SIGINT, SIGTERM and SIGHUP back while it lives, so that none can stop the program halfway
// through writing a database. check() gives the write up, with everything left as it was, when one
// came meanwhile, and the program then ends by that signal as it would have. Once check() has let
// the write go on, the database is being changed: a signal that comes later is taken and kept
// back for good, so that the exit status tells what the database holds, not when the signal came.
class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    Q_DISABLE_COPY_MOVE(InterruptGuard)

    // Throws platform::RuntimeError when one of the signals waits.
    void check();
    // Of a write check() let go on: the first signal that came since, taken, or 0.
    [[nodiscard]] int takeLate();

private:
    sigset_t held_{};
    sigset_t before_{};
    int caught_ = 0;
    bool committed_ = false;
};

}  // namespace quranconv
