// SPDX-License-Identifier: MIT
// palette adjust, ramp and swap: the window's Colours menu on the command
// line, and the ROW of palette export and import that may name the whole
// colour table.

#include "cli/command.h"

#include "model/io/safe_file.h"
#include "model/palette/colour_adjust.h"
#include "model/palette/entry_runs.h"
#include "model/sheet/sheet_document.h"

#include <string>
#include <vector>

namespace huevane::cli {

namespace {

// A or B: one entry, 0 to 255.
int entryArgument(const char* name, const std::string& text)
{
    // Uses the parser for runs and accepts only a run whose two ends are equal: "5" gives 5, while
    // "5-9" is refused.
    const std::optional<EntryRun> run = parseEntryRun(text);
    if (!run || run->first != run->last)
        throw UsageError{std::string(name) + " must be an entry from 0 to 255, not \"" + text +
                         "\"."};
    return run->first;
}

// The whole number that option's text gives, within -limit..limit.
int adjustmentValue(const Invocation& inv, Option option, const char* name, int limit)
{
    // An option that was not given counts as 0, so each of the three adjustments can be used
    // without the others.
    const auto given = inv.values.find(option);
    if (given == inv.values.end())
        return 0;
    const std::optional<int> value = wholeNumber(given->second);
    // Both limits are themselves allowed: with a limit of 180, -180 and 180 pass and 181 is
    // refused.
    if (!value || *value < -limit || *value > limit)
        throw UsageError{std::string(name) + " takes a whole number from -" +
                         std::to_string(limit) + " to " + std::to_string(limit) + ", not \"" +
                         given->second + "\"."};
    return *value;
}

// Opens SHEET, applies the tool and writes OUT, the last argument.
template <typename Tool> int writeEdited(const Invocation& inv, Tool tool)
{
    // The commands call expectArgs first, so the first and last arguments exist. The tool works on
    // the document in memory and OUT is written last: if the tool throws, OUT has not been
    // touched.
    SheetDocument document = openSheet(inv.args[0]);
    tool(document);
    writeFileSafely(inv.args.back(), document.bytes());
    return 0;
}

} // namespace

// An empty result means the whole colour table, not a failure; bad text throws instead. Callers
// must therefore handle the empty case as a valid choice.
std::optional<int> rowOrAllArgument(const std::string& text)
{
    if (text == "all")
        return std::nullopt;
    const std::optional<int> row = wholeNumber(text);
    if (!row || *row < 0 || *row > 15)
        throw UsageError{"ROW must be a number from 0 to 15 or \"all\", not \"" + text + "\"."};
    return row;
}

// All arguments are checked before writeEdited opens the sheet, so a usage error comes before any
// file is read or written.
int paletteAdjustCommand(const Invocation& inv)
{
    expectArgs(inv, 3);
    const std::optional<EntryRun> run = parseEntryRun(inv.args[1]);
    if (!run)
        throw UsageError{"ENTRIES must be an entry N or a run A-B from 0 to 255 (A not after B), "
                         "not \"" +
                         inv.args[1] + "\"."};
    // The values go in by position. Braces evaluate them from left to right, so with several bad
    // options --hue is reported first.
    const ColourAdjustment adjustment{adjustmentValue(inv, Hue, "--hue", 180),
                                      adjustmentValue(inv, Saturation, "--saturation", 100),
                                      adjustmentValue(inv, Lightness, "--lightness", 100)};
    // Both ends belong to the run: 16-18 becomes 16, 17, 18.
    std::vector<int> entries;
    for (int e = run->first; e <= run->last; ++e)
        entries.push_back(e);
    return writeEdited(inv, [&](SheetDocument& d) { d.adjustColours(entries, adjustment); });
}

// A must come strictly before B, so equal entries are refused; neighbours such as 4 and 5 pass
// this check.
int paletteRampCommand(const Invocation& inv)
{
    expectArgs(inv, 4);
    const int a = entryArgument("A", inv.args[1]);
    const int b = entryArgument("B", inv.args[2]);
    if (a >= b)
        throw UsageError{"A ramp runs from A to a later entry B; " + std::to_string(a) +
                         " is not before " + std::to_string(b) + "."};
    return writeEdited(inv, [&](SheetDocument& d) { d.ramp(a, b); });
}

// Unlike a ramp, a swap has no direction, so A and B are not compared and may come in either
// order.
int paletteSwapCommand(const Invocation& inv)
{
    expectArgs(inv, 4);
    const int a = entryArgument("A", inv.args[1]);
    const int b = entryArgument("B", inv.args[2]);
    return writeEdited(inv, [&](SheetDocument& d) { d.swap(a, b); });
}

} // namespace huevane::cli
