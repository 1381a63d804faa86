#pragma once

// A copy of the 1,024-byte colour table: 256 entries of blue, green, red and
// a reserved byte, entry i at bytes 4i .. 4i + 3.

#include "model/color_value.h"
#include "model/geometry.h"

#include <array>

namespace huevane {

using PaletteTableBytes = std::array<quint8, geo::kColorTableSize>;

inline ColorValue entryColor(const PaletteTableBytes& table, int entry)
{
    const auto* e = table.data() + geo::kEntrySize * entry;
    return makeColor(e[2], e[1], e[0]);
}

// Writes red, green and blue of entry; the reserved byte is left as it is.
inline void setEntryColor(PaletteTableBytes& table, int entry, int red, int green, int blue)
{
    auto* e = table.data() + geo::kEntrySize * entry;
    e[0] = quint8(blue);
    e[1] = quint8(green);
    e[2] = quint8(red);
}

} // namespace huevane
