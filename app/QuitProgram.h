#pragma once

namespace Module1 {

// Says farewell, unloads the three screens and ends the program at once, also from inside a scan's
// yield (that scan never resumes). Never returns.
[[noreturn]] void QuitProgram();

}  // namespace Module1
