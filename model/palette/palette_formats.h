// SPDX-License-Identifier: MIT
#pragma once

// The palette formats, in one table: what each is called, its extension, its
// file dialog filter, and its reader and writer. Whatever lists the formats
// is made from this table: the window's file filters, huevane-cli's help and
// messages, and (at build time) the manual page and the bash completion.

#include "model/message.h"
#include "model/palette/palette_format.h"

#include <span>
#include <string>
#include <string_view>

namespace huevane {

struct PaletteFormatEntry
{
    std::string_view extension;       // "gpl": lower case, without its dot
    std::string_view name;            // "GIMP palette", as help texts and the manual say it
    MessagePattern filterName;        // "GIMP palette", as the file dialogs' filter says it
    const PaletteFormat& (*format)(); // its reader and writer
};

// Every format, in the order the dialogs and the help list them.
std::span<const PaletteFormatEntry> paletteFormats();

// The format whose extension is extension, in any letter case; nullptr when
// none is.
const PaletteFormatEntry* findPaletteFormat(std::string_view extension);

// The dialog filter of one format: "GIMP palette (*.gpl)".
std::string paletteDialogFilter(const PaletteFormatEntry& entry);
// The dialog filter of every format at once: "Palette files (*.gpl *.pal ...)".
std::string allPaletteFilesFilter();

// The extensions with their dots for a sentence: ".gpl, .pal, .act or .hex".
std::string paletteExtensionList();

} // namespace huevane
