// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/color_value.h"

#include <QString>

class QUndoStack;

namespace huevane {

class SheetDocument;

// The texts of the window's status bar, each empty while no sheet is open.

// A colour in 5 bits a channel and as its 8-bit hex code: "27 19 14 · #D89870".
QString colourText(ColorValue colour);

// Colour-table entry index: "entry 35 · palette 2, entry 3 · 27 19 14 · #D89870".
QString entryText(const SheetDocument& document, int index);

// The sheet's size and the layout that previews assume: "256 × 488, new layout".
QString sheetText(const SheetDocument& document, bool oldPortraitLayout);

// How many steps of history lie between the document and its saved state:
// "no unsaved changes", "1 unsaved step", "3 unsaved steps"; "unsaved
// changes" once the saved state has left the history.
QString unsavedText(const SheetDocument& document, const QUndoStack& history);

// What the three texts are made of: equal facts make equal texts.
struct StatusFacts
{
    bool open = false;
    int entry = 0;
    ColorValue colour = 0;
    int width = 0;
    int height = 0;
    bool oldPortraitLayout = false;
    int step = 0;
    int savedStep = 0;
    friend bool operator==(const StatusFacts&, const StatusFacts&) = default;
};
StatusFacts statusFacts(const SheetDocument& document, int index, bool oldPortraitLayout,
                        const QUndoStack& history);

} // namespace huevane
