// SPDX-License-Identifier: MIT
#include "model/io/byte_shuffle.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace huevane {

bool hasByteShuffle()
{
#if defined(__x86_64__) || defined(__i386__)
    // The static is initialised once, even when several threads call at the same time; later calls
    // only read it.
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & bit_SSSE3) != 0;
    }();
    return has;
#else
    return false;
#endif
}

bool hasMaskedByteStores()
{
#if defined(__x86_64__)
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        // OSXSAVE has to be checked first: without it the xgetbv below is an invalid instruction.
        if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0)
            return false;
        // The system saves the vector, mask and upper registers.
        unsigned low = 0, high = 0;
        __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        // Every bit of the mask must be set: a system that keeps only the SSE and AVX registers
        // (0x06) fails here.
        if ((low & 0xE6) != 0xE6)
            return false;
        // This call overwrites a to d, so the bits of leaf 1 must have been read by now.
        if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0)
            return false;
        return (b & bit_AVX512F) != 0 && (b & bit_AVX512BW) != 0 && (b & bit_BMI2) != 0 &&
               (c & bit_AVX512VBMI) != 0;
    }();
    return has;
#else
    return false;
#endif
}

} // namespace huevane
