// SPDX-License-Identifier: MIT
#pragma once

// The worked example of the script language: two sprite blocks of 32 × 40 at
// double size side by side, the portrait to their right, four cells to a row,
// at most six palettes.

namespace testsupport {

inline constexpr char kWorkedExampleScript[] =
    "// Two frames and the portrait, four cells to a row\n"
    "Col(4)\n"
    "XPadding(8)\n"
    "Background(303030)\n"
    "Copy(0,0,32,40,0,0,2)\n"
    "Copy(32, 0, 32, 40, 64, 0, 2)\n"
    "Portrait(128,0,1)\n"
    "Palettes(6)\n";

} // namespace testsupport
