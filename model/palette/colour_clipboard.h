// SPDX-License-Identifier: MIT
#pragma once

// Colours as text for the clipboard, so that they travel between programs:
// written one "#RRGGBB" line each; read from lines of "#RRGGBB", "RRGGBB" or
// a GIMP palette's "R G B name".

#include "model/palette/color_value.h"

#include <string>
#include <string_view>
#include <vector>

namespace huevane {

// One "#RRGGBB" line (upper-case hexadecimal, ending in a line feed) a colour.
std::string coloursAsText(const std::vector<ColorValue>& colours);

// The colours of text's lines, in order. A line is read as "#RRGGBB" or
// "RRGGBB", or as three decimal numbers 0..255 and an optional name; white
// space around it is ignored, and a line that holds no colour is passed over.
// Lines end in LF, CR LF or CR.
std::vector<ColorValue> coloursFromText(std::string_view text);

} // namespace huevane
