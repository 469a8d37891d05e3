// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Opens the null device on whichever of descriptors 0 to 2 the caller left closed: 0 for reading,
// and 1 and 2 read-only too, so that writing to them still fails as it would on a closed
// descriptor. Otherwise the first files the program opens, such as its display connection, would
// take their numbers and receive what is meant for standard output or standard error. Call first.
void fillStandardDescriptors();

}  // namespace platform
