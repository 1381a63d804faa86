// SPDX-License-Identifier: MIT
#include "model/sheet/colour_table.h"

#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

namespace huevane {

std::vector<ColorValue> colourTable(const SheetDocument& document)
{
    std::vector<ColorValue> colours;
    // The number of entries is fixed, so one reservation covers every push below and the vector
    // never reallocates while filling.
    colours.reserve(geo::kColorCount);
    for (int e = 0; e < geo::kColorCount; ++e)
        colours.push_back(document.color(e));
    return colours;
}

} // namespace huevane
