// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHooks.h"

#include <QStringList>

#include <sys/types.h>
#include <functional>

namespace testsupport::screens {

// A copy of the program in a process of its own, as a second launch would make one. It answers
// through hooks (the copy's own, forked with it) and tells, one line at a time, what it did:
// every box it showed, then "started" once the main menu is the only window shown, or
// "ended (exit code N)" when it ended instead.
class ProgramCopy {
public:
    // The copy runs prepare first (its line, when not empty, is told first), then, given the pipe
    // gate, waits until the test closes gate's write end, then starts the program and keeps running
    // until it is stopped.
    explicit ProgramCopy(testsupport::FakeHooks& hooks,
                         const std::function<QString()>& prepare = {}, const int* gate = nullptr);
    ~ProgramCopy();
    Q_DISABLE_COPY_MOVE(ProgramCopy)

    // The lines told until "started" or the end of the copy.
    QStringList outcome();
    // Ends the copy as a kill would, leaving whatever it held behind.
    void kill();

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

}  // namespace testsupport::screens
