// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterruptGuard.h"

#include "platform/RuntimeError.h"

#include <QString>

#include <cstring>

namespace quranconv {

namespace {

// Blocks these signals in the calling thread, so that one arriving stays pending until check()
// finds it and throws. As the exception unwinds, the destructor restores the signal's default
// action and lets it through.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

InterruptGuard::InterruptGuard() {
    sigemptyset(&held_);
    for (const int signal : kSignals) {
        sigaddset(&held_, signal);
    }
    pthread_sigmask(SIG_BLOCK, &held_, &before_);
}

InterruptGuard::~InterruptGuard() {
    if (committed_) {
        // Held to the end: let through now, a signal would tell a script that a database written
        // whole, or put back, was not.
        return;
    }
    if (caught_ != 0) {
        // Delivered as soon as it is let through, even should it have been held back before.
        ::signal(caught_, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, caught_);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void InterruptGuard::check() {
    // A write that falls back from a rename to a rewrite in place asks again.
    committed_ = false;
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    for (const int signal : kSignals) {
        if (sigismember(&pending, signal) == 1) {
            caught_ = signal;
            throw platform::RuntimeError(u"stopped by SIG" +
                                         QString::fromUtf8(sigabbrev_np(signal)) +
                                         u", the database was left as it was");
        }
    }
    committed_ = true;
}

int InterruptGuard::takeLate() {
    int first = 0;
    const timespec now{};
    for (int signal = 0; (signal = sigtimedwait(&held_, nullptr, &now)) > 0;) {
        first = first == 0 ? signal : first;
    }
    return first;
}

}  // namespace quranconv
