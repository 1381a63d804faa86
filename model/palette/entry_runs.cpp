// SPDX-License-Identifier: MIT
#include "model/palette/entry_runs.h"

#include <charconv>

namespace huevane {

namespace {

// Converts between entry numbers and their written runs. Parsing takes a single number or one
// pair, so a joined list such as "96-111, 240-255" must be split by the caller: its second half,
// "111, 240-255", is too long for an entry number.
constexpr int kLastEntry = 255;

// A whole decimal number 0..255, digits only.
std::optional<int> entryNumber(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > kLastEntry ||
        text.front() == '-' || text.front() == '+')
        return std::nullopt;
    return value;
}

} // namespace

std::optional<EntryRun> parseEntryRun(std::string_view text)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        const std::optional<int> entry = entryNumber(text);
        if (!entry)
            return std::nullopt;
        return EntryRun{*entry, *entry};
    }
    // The split is at the first dash. "5-" and "-5" leave an empty half and "1-2-3" leaves "2-3",
    // all of which entryNumber refuses.
    const std::optional<int> first = entryNumber(text.substr(0, dash));
    const std::optional<int> last = entryNumber(text.substr(dash + 1));
    if (!first || !last || *first > *last)
        return std::nullopt;
    return EntryRun{*first, *last};
}

std::string entryRunsText(const std::vector<int>& entries)
{
    if (entries.empty())
        return "none";
    std::string text;
    for (std::size_t i = 0; i < entries.size();) {
        std::size_t j = i;
        // The run grows while the next entry is exactly one higher: 3, 4, 5, 9 becomes "3-5, 9". A
        // repeated entry starts a run of its own.
        while (j + 1 < entries.size() && entries[j + 1] == entries[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(entries[i]);
        if (j > i)
            text += '-' + std::to_string(entries[j]);
        i = j + 1;
    }
    return text;
}

} // namespace huevane
