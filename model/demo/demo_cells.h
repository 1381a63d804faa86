// SPDX-License-Identifier: MIT
#pragma once

// What one cell of a demo picture is drawn from, so that the live demo can
// tell which cells an edit changed and draw only those again: the sheet bytes
// the commands read, the colours of the cell's two palettes, and whether the
// cells keep apart (every cell drawing only inside its own rectangle).

#include "model/demo/demo_painter.h"
#include "model/demo/demo_script.h"
#include "model/sheet/sheet_format.h"

#include <array>
#include <cstdint>
#include <vector>

namespace huevane {

// The sheet bytes the commands read (each Copy's source block and the
// portrait block, cut to the sheet), one run after another; the whole pixel
// area where the runs would be longer. Equal bytes draw equal cells.
std::vector<std::uint8_t> sourceBytes(const std::vector<ScriptCommand>& drawn,
                                      const SheetHeader& header, const std::uint8_t* sheet);

// The 32 colours a cell of sprite palette p (0..7) draws with: those of p and
// of its portrait partner p + 8.
using CellColors = std::array<PixelRgb, 32>;
CellColors cellColors(const DemoColors& colors, int p);

// Whether every cell draws only inside its own rectangle (its origin and the
// extents of one cell's commands), the rectangles not overlapping: no command
// draws left of or above its cell's corner and no padding is negative.
bool cellsKeepApart(const DemoScript& script, const std::vector<ScriptCommand>& drawn);

} // namespace huevane
