// SPDX-License-Identifier: MIT
#pragma once

// A parsed demo script: the command table that the composer replays once per
// cell, and the five layout settings. Each run starts from these defaults and
// an all-zero table.

#include "model/palette/color_value.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace huevane {

inline constexpr int kCommandTableSize = 2048;
inline constexpr int kCommandValueCount = 7;

// Record kinds of the command table.
inline constexpr std::int32_t kNoCommand = 0;
inline constexpr std::int32_t kCopyCommand = 1;
inline constexpr std::int32_t kPortraitCommand = 2;

// One record: a kind and seven values (fields 1..7 of the record; a Copy uses
// SrcX, SrcY, Width, Height, DestX, DestY, Scale, a Portrait DestX, DestY, Scale).
struct ScriptCommand
{
    std::int32_t kind = kNoCommand;
    std::array<std::int32_t, kCommandValueCount> values{};

    bool operator==(const ScriptCommand&) const = default;
};

using CommandRecords = std::array<ScriptCommand, kCommandTableSize>;

struct DemoScript
{
    // Records 0 .. commandCount - 1 hold the command lines in file order; the
    // first record of kind 0 ends the commands.
    CommandRecords commands{};
    int commandCount = 0;

    std::uint8_t columns = 1;  // cells per row
    std::int32_t xPadding = 2; // gap between neighbouring cells, pixels
    std::int32_t yPadding = 2;
    ColorValue backgroundColor = 0;
    std::int32_t paletteLimit = 10; // most cells the picture may have

    bool operator==(const DemoScript&) const = default;
};

} // namespace huevane
