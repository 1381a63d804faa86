// SPDX-License-Identifier: MIT
#include "model/sheet/entry_use.h"

#include "model/sheet/sheet_document.h"

namespace huevane {

EntryPixelCounts entryPixelCounts(const SheetDocument& document)
{
    EntryPixelCounts counts{};
    const int width = document.header().width;
    for (int y = 0; y < document.header().height; ++y) {
        const auto* row = document.pixelRow(y);
        if (row == nullptr)
            break;
        for (int x = 0; x < width; ++x)
            ++counts[row[x]];
    }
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
