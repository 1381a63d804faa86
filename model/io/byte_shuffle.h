// SPDX-License-Identifier: MIT
#pragma once

// Whether the processor has SSSE3's byte shuffle (pshufb), which the demo
// painter and the BMP writer use when it is there. The processor is asked
// once, the first time a caller needs to know: asked at start-up (as
// __builtin_cpu_supports has every program ask for all of its features), the
// question costs every run of a small command, and under a hypervisor each
// CPUID instruction is a trip out of the virtual machine.

namespace huevane {

bool hasByteShuffle();

// Whether it has AVX-512's byte permutes and byte-masked stores (AVX512F,
// AVX512BW, AVX512VBMI, with BMI2's bit deposit), and the system keeps their
// registers: the demo painter then draws its rows (a BMP's, a picture's)
// sixteen pixels a store.
bool hasMaskedByteStores();

// Lets the painters use the masked byte stores when the processor has them
// (the default), or not: the paths without them are then drawn instead.
void allowMaskedByteStores(bool allowed);

} // namespace huevane
