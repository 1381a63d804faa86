// SPDX-License-Identifier: MIT
#include "model/io/byte_shuffle.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace huevane {

bool hasByteShuffle()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & bit_SSSE3) != 0;
    }();
    return has;
#else
    return false;
#endif
}

} // namespace huevane
