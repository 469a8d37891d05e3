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
    if (caught_ != 0) {
        // Delivered as soon as it is let through, even should it have been held back before.
        ::signal(caught_, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, caught_);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    }
    // A pending signal that check() did not see is delivered here, unless it was blocked before.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void InterruptGuard::check() {
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    for (const int signal : kSignals) {
        if (sigismember(&pending, signal) == 1) {
            // Set before the throw, because the destructor reads it during unwinding.
            caught_ = signal;
            throw platform::RuntimeError(u"stopped by SIG" +
                                         QString::fromUtf8(sigabbrev_np(signal)) +
                                         u", the database was left as it was");
        }
    }
}

}  // namespace quranconv
