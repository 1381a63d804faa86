// SPDX-License-Identifier: MIT
#pragma once

// Checked indices of the colour table: an entry (0..255) and a palette row
// (0..15). They are made only through their checking constructors, so an
// index out of range is refused in one place, before an operation touches
// the document; the operations of SheetDocument take them. An int converts
// with the check, so a caller writes document.setColor(17, c).

#include "model/huevane_error.h"
#include "model/sheet/geometry.h"

#include <string>

namespace huevane {

// Kind: the count of indices and the refusal of a value outside them.
template <class Kind> class CheckedIndex
{
public:
    // Throws HuevaneError for a value outside 0 .. Kind::kCount - 1.
    CheckedIndex(int value) : m_value(value)
    {
        if (value < 0 || value >= Kind::kCount) {
            throw HuevaneError(Kind::kRefusal, {std::to_string(value)});
        }
    }
    int value() const { return m_value; }
    operator int() const { return m_value; }

private:
    int m_value;
};

struct ColourEntryKind
{
    static constexpr int kCount = geo::kColorCount;
    static constexpr MessagePattern kRefusal =
        HUEVANE_MESSAGE("Sheets", "There is no colour-table entry %1; entries run from 0 to 255.");
};

struct PaletteRowKind
{
    static constexpr int kCount = geo::kPaletteCount;
    static constexpr MessagePattern kRefusal =
        HUEVANE_MESSAGE("Sheets", "There is no palette row %1; rows run from 0 to 15.");
};

using EntryIndex = CheckedIndex<ColourEntryKind>;
using PaletteRow = CheckedIndex<PaletteRowKind>;

} // namespace huevane
