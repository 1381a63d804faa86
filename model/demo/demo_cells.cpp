// SPDX-License-Identifier: MIT
#include "model/demo/demo_cells.h"

#include "model/sheet/geometry.h"
#include "model/sheet/palette_bank.h"

#include <algorithm>

namespace huevane {

namespace {

// Appends rows top .. top + rows - 1, columns left .. left + columns - 1 of the
// sheet, cut to it.
void appendBlock(std::vector<std::uint8_t>& to, const SheetHeader& header,
                 const std::uint8_t* sheet, std::int64_t left, std::int64_t top,
                 std::int64_t columns, std::int64_t rows)
{
    // Both ends are clamped separately, so a block partly off the sheet keeps its overlap: left -3
    // with 8 columns gives columns 0 to 4. The sums are 64-bit so that large script values cannot
    // wrap.
    const std::int64_t x0 = std::clamp<std::int64_t>(left, 0, header.width);
    const std::int64_t x1 = std::clamp<std::int64_t>(left + columns, 0, header.width);
    const std::int64_t y0 = std::clamp<std::int64_t>(top, 0, header.height);
    const std::int64_t y1 = std::clamp<std::int64_t>(top + rows, 0, header.height);
    // A negative column count would otherwise give insert a reversed range; negative rows just
    // skip the loop.
    if (x0 >= x1)
        return;
    for (std::int64_t y = y0; y < y1; ++y) {
        const std::int64_t fileRow = header.topDown ? y : header.height - 1 - y;
        const std::uint8_t* row = sheet + geo::kPixelOffset + header.stride * fileRow;
        to.insert(to.end(), row + x0, row + x1);
    }
}

} // namespace

// The result holds no block positions or sizes, so two results compare only for equal commands and
// header, which redrawCells checks first.
std::vector<std::uint8_t> sourceBytes(const std::vector<ScriptCommand>& drawn,
                                      const SheetHeader& header, const std::uint8_t* sheet)
{
    const std::int64_t pixelArea = header.stride * header.height;
    std::vector<std::uint8_t> bytes;
    for (const ScriptCommand& c : drawn) {
        const auto& v = c.values;
        if (c.kind == kCopyCommand)
            appendBlock(bytes, header, sheet, v[0], v[1], v[2], v[3]);
        else
            appendBlock(bytes, header, sheet, geo::kPortraitBlockX, geo::kNewPortraitTopY,
                        geo::kPortraitBlockColumns, geo::kPortraitWidth);
        // Tested after each block, so overlapping blocks cannot pile up copies for long.
        if (std::int64_t(bytes.size()) > pixelArea)
            return {sheet + geo::kPixelOffset, sheet + geo::kPixelOffset + pixelArea};
    }
    return bytes;
}

CellColors cellColors(const DemoColors& colors, int p)
{
    CellColors cell;
    // The same numbers that paintPass gives startPass.
    const std::uint8_t sprite = paletteNibble(p + 1);
    const std::uint8_t portrait = paletteNibble(p + 9);
    for (std::size_t k = 0; k < 16; ++k) {
        cell[k] = colors[sprite + k];
        cell[16 + k] = colors[portrait + k];
    }
    return cell;
}

bool cellsKeepApart(const DemoScript& script, const std::vector<ScriptCommand>& drawn)
{
    // With extent 40 and padding -8 the pitch is 32, so neighbours share 8 pixels and redrawing
    // one cell would damage the next.
    if (script.xPadding < 0 || script.yPadding < 0)
        return false;
    return std::all_of(drawn.begin(), drawn.end(), [](const ScriptCommand& c) {
        // A Copy's destination is values 4 and 5, a portrait's 0 and 1.
        const int dest = c.kind == kCopyCommand ? 4 : 0;
        return c.values[size_t(dest)] >= 0 && c.values[size_t(dest + 1)] >= 0;
    });
}

} // namespace huevane
