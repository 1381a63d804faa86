// SPDX-License-Identifier: MIT
// palette adjust, ramp and swap: the window's Colours menu on the command
// line, and the ROW of palette export and import that may name the whole
// colour table.

#include "cli/command.h"

#include "editor/model_text.h"
#include "model/io/safe_file.h"
#include "model/palette/colour_adjust.h"
#include "model/palette/entry_runs.h"
#include "model/sheet/sheet_document.h"

#include <vector>

namespace huevane::cli {

namespace {

// A or B: one entry, 0 to 255.
int entryArgument(const char* name, const QString& text)
{
    const std::optional<EntryRun> run = parseEntryRun(text.toStdString());
    if (!run || run->first != run->last)
        throw UsageError{QStringLiteral("%1 must be an entry from 0 to 255, not \"%2\".")
                             .arg(QLatin1String(name), text)};
    return run->first;
}

// The whole number that option's text gives, within -limit..limit.
int adjustmentValue(const Invocation& inv, Option option, const char* name, int limit)
{
    const auto given = inv.values.find(option);
    if (given == inv.values.end())
        return 0;
    bool ok = false;
    const int value = given->toInt(&ok);
    if (!ok || value < -limit || value > limit)
        throw UsageError{QStringLiteral("%1 takes a whole number from -%2 to %2, not \"%3\".")
                             .arg(QLatin1String(name))
                             .arg(limit)
                             .arg(*given)};
    return value;
}

// Opens SHEET, applies the tool and writes OUT, the last argument.
template <typename Tool> int writeEdited(const Invocation& inv, Tool tool)
{
    SheetDocument document = openSheet(inv.args[0]);
    tool(document);
    writeFileSafely(toUtf8(inv.args.last()), document.bytes());
    return 0;
}

} // namespace

std::optional<int> rowOrAllArgument(const QString& text)
{
    if (text == QStringLiteral("all"))
        return std::nullopt;
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok || row < 0 || row > 15)
        throw UsageError{
            QStringLiteral("ROW must be a number from 0 to 15 or \"all\", not \"%1\".").arg(text)};
    return row;
}

int paletteAdjustCommand(const Invocation& inv)
{
    expectArgs(inv, 3);
    const std::optional<EntryRun> run = parseEntryRun(inv.args[1].toStdString());
    if (!run)
        throw UsageError{QStringLiteral("ENTRIES must be an entry N or a run A-B from 0 to 255 "
                                        "(A not after B), not \"%1\".")
                             .arg(inv.args[1])};
    const ColourAdjustment adjustment{adjustmentValue(inv, Hue, "--hue", 180),
                                      adjustmentValue(inv, Saturation, "--saturation", 100),
                                      adjustmentValue(inv, Lightness, "--lightness", 100)};
    std::vector<int> entries;
    for (int e = run->first; e <= run->last; ++e)
        entries.push_back(e);
    return writeEdited(inv, [&](SheetDocument& d) { d.adjustColours(entries, adjustment); });
}

int paletteRampCommand(const Invocation& inv)
{
    expectArgs(inv, 4);
    const int a = entryArgument("A", inv.args[1]);
    const int b = entryArgument("B", inv.args[2]);
    if (a >= b)
        throw UsageError{
            QStringLiteral("A ramp runs from A to a later entry B; %1 is not before %2.")
                .arg(a)
                .arg(b)};
    return writeEdited(inv, [&](SheetDocument& d) { d.ramp(a, b); });
}

int paletteSwapCommand(const Invocation& inv)
{
    expectArgs(inv, 4);
    const int a = entryArgument("A", inv.args[1]);
    const int b = entryArgument("B", inv.args[2]);
    return writeEdited(inv, [&](SheetDocument& d) { d.swap(a, b); });
}

} // namespace huevane::cli
