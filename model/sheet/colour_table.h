// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/color_value.h"

#include <vector>

namespace huevane {

class SheetDocument;

// The 256 colours of document's colour table, entry 0 first: the 16 palettes
// in order.
std::vector<ColorValue> colourTable(const SheetDocument& document);

} // namespace huevane
