// SPDX-License-Identifier: MIT
#include "model/sheet/entry_use.h"

#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

namespace huevane {

namespace {

// Four tables, one for each byte of a group of four: a run of one index
// (most of a sheet is its background) then increments four counters in
// turn instead of waiting on the same one.
using CountTables = std::array<std::array<std::uint32_t, 256>, 4>;

void countRow(const std::uint8_t* row, int width, CountTables& tables)
{
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        ++tables[0][row[x]];
        ++tables[1][row[x + 1]];
        ++tables[2][row[x + 2]];
        ++tables[3][row[x + 3]];
    }
    for (; x < width; ++x)
        ++tables[0][row[x]];
}

} // namespace

EntryPixelCounts entryPixelCounts(const SheetDocument& document)
{
    EntryPixelCounts counts{};
    if (!document.isOpen())
        return counts;
    // The rows in file order: a count does not depend on which comes first.
    const SheetHeader& header = document.header();
    const std::uint8_t* row = document.bytes().data() + geo::kPixelOffset;
    CountTables tables{};
    for (int y = 0; y < header.height; ++y, row += header.stride)
        countRow(row, header.width, tables);
    for (std::size_t e = 0; e < counts.size(); ++e)
        counts[e] = std::int64_t(tables[0][e]) + tables[1][e] + tables[2][e] + tables[3][e];
    return counts;
}

std::vector<int> unusedEntries(const EntryPixelCounts& counts)
{
    std::vector<int> unused;
    for (std::size_t e = 0; e < counts.size(); ++e) {
        if (counts[e] == 0)
            unused.push_back(int(e));
    }
    return unused;
}

} // namespace huevane
