// SPDX-License-Identifier: MIT
#pragma once

// Which colour-table entries the pixels of a sheet use: an entry is unused
// when no pixel byte of the picture (header().width bytes of each of its
// rows) equals its index.

#include <array>
#include <cstdint>
#include <vector>

namespace huevane {

class SheetDocument;

using EntryPixelCounts = std::array<std::int64_t, 256>;

// How many pixels of document hold each entry.
EntryPixelCounts entryPixelCounts(const SheetDocument& document);

// The entries that no pixel holds, in increasing order.
std::vector<int> unusedEntries(const EntryPixelCounts& counts);

} // namespace huevane
