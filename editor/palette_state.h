// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>

namespace huevane {

// A set of colour-table entries, bit e for entry e.
using EntrySet = std::bitset<256>;

// What the colour editor shows beside the document: the selected entry (the
// anchor of the selection), the entries selected with it and the red, green
// and blue slider positions. Every step of the undo history
// keeps it from before and after the step, so that undo and redo bring back
// the selection and the sliders with the bytes.
struct PaletteState
{
    int selected = 0;
    std::array<int, 3> positions{};
    // Every selected entry, the anchor among them; empty: the anchor alone.
    EntrySet selection;

    bool operator==(const PaletteState&) const = default;
};

// Whoever holds the palette state: the history reads it around each edit and
// gives it back on undo and redo, without anything being written.
class PaletteStateKeeper
{
public:
    virtual PaletteState paletteState() const = 0;
    virtual void restorePaletteState(const PaletteState& state) = 0;
    // An edit changed the document: the keeper shows the selected entry as
    // the edit left it, writing nothing, before the step records its state.
    virtual void followEdit() {}

protected:
    ~PaletteStateKeeper() = default;
};

} // namespace huevane
