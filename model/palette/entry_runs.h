// SPDX-License-Identifier: MIT
#pragma once

// Sets of colour-table entries written as runs, as the command line takes and
// reports them: "35", "96-111", "96-111, 240-255".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {

struct EntryRun
{
    int first = 0;
    int last = 0;
};

// "N" or "A-B" (decimal, 0 <= A <= B <= 255); nothing for any other text.
std::optional<EntryRun> parseEntryRun(std::string_view text);

// The entries (in increasing order) as runs joined by ", ": a run of one
// entry as "N", a longer one as "A-B"; "none" for no entries.
std::string entryRunsText(const std::vector<int>& entries);

} // namespace huevane
