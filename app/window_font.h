// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The font of the window's controls: DejaVu Sans at 9 pixels, in Book and
// Bold. Every Debian desktop has it (fonts-dejavu-core, which fontconfig
// itself depends on), so the captions measure the same everywhere, and at 9
// pixels each caption fits its control with room on both sides, in bold too:
// "Copy Single" in bold is 60 pixels wide in its 71-pixel button. At 10 pixels
// it would be 66 and touch the button's bevel; the condensed face that would
// fit at 10 pixels is not on a stock desktop (fonts-dejavu-extra).
//
// The size is in the window's own pixels, so on a high-density screen the
// text scales with the rest of the layout.
QFont windowFont();
