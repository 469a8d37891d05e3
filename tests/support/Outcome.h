// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHooks.h"

#include <QList>
#include <QString>

namespace testsupport {

// What a user sees after one request: the boxes shown during it, the results box and the status
// label of the screen that ran it, and what the scan did with the interface on the way.
struct Outcome {
    QList<testsupport::Box> boxes;
    QString results;
    QString status;  // the reader screen's status label; empty on the search screen
    int yields = 0;
    float progress = 0;  // the search screen's progress bar once the request has ended
};

}  // namespace testsupport
