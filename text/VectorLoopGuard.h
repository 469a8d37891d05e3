// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace text {

// Marks the upper halves of the processor's wide vector registers clean, where it has them. Code
// built for those registers should leave them so, but some of what paints a window does not, and
// every vector instruction of the older encoding that the program's own loops are built with (as
// any processor of the family runs them) then waits on those halves, at twice the cost or more.
// Called as such a loop begins.
void guardVectorLoop();

}  // namespace text
