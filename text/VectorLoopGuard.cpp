// SPDX-License-Identifier: GPL-3.0-or-later
#include "VectorLoopGuard.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace text {

namespace {

// Executes vzeroupper where the processor reports AVX, asked once and remembered; this function
// alone is built for AVX, so the program still runs on processors without it.
__attribute__((target("avx"))) void zeroUpperHalves() {
    _mm256_zeroupper();
}

}  // namespace

void guardVectorLoop() {
    static const bool hasWideRegisters = __builtin_cpu_supports("avx") != 0;
    if (hasWideRegisters) {
        zeroUpperHalves();
    }
}

}  // namespace text

#else

namespace text {

void guardVectorLoop() {}

}  // namespace text

#endif
