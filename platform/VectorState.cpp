// SPDX-License-Identifier: GPL-3.0-or-later
#include "VectorState.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace platform {

namespace {

// Clears the upper register halves with one AVX instruction, leaving the lower halves as they
// were. It has a function of its own so that only this is built for AVX, and it is reached only
// after the processor check.
__attribute__((target("avx"))) void zeroUpperHalves() {
    _mm256_zeroupper();
}

}  // namespace

void cleanUpperVectorHalves() {
    static const bool hasWideRegisters = __builtin_cpu_supports("avx") != 0;
    if (hasWideRegisters) {
        zeroUpperHalves();
    }
}

}  // namespace platform

#else

namespace platform {

void cleanUpperVectorHalves() {}

}  // namespace platform

#endif
