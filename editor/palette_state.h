#pragma once

#include <array>

namespace huevane {

// What the colour editor shows beside the document: the selected entry and
// the red, green and blue slider positions. Every step of the undo history
// keeps it from before and after the step, so that undo and redo bring back
// the selection and the sliders with the bytes.
struct PaletteState
{
    int selected = 0;
    std::array<int, 3> positions{};

    bool operator==(const PaletteState&) const = default;
};

// Whoever holds the palette state: the history reads it around each edit and
// gives it back on undo and redo, without anything being written.
class PaletteStateKeeper
{
public:
    virtual PaletteState paletteState() const = 0;
    virtual void restorePaletteState(const PaletteState& state) = 0;

protected:
    ~PaletteStateKeeper() = default;
};

} // namespace huevane
