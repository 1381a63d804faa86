// SPDX-License-Identifier: MIT
#pragma once

// Palette files on disk, as huevane-cli and the window exchange them: the
// format is chosen by the file's extension (model/palette/palette_format.h),
// files are read whole and written through the safe writer.

#include "model/palette/color_value.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace huevane {

// No palette file read may be larger: 1 MiB, far more than 256 colours need.
inline constexpr std::int64_t kMaxPaletteFileSize = 1 << 20;

// The colours of the palette file at path. Throws HuevaneError for an
// extension that names no palette format (before the file is read), a file
// that cannot be read, and a file that is not of its format.
std::vector<ColorValue> readPaletteFile(const std::string& path);

// The colours that Import palette writes into one palette row from the file
// at path: every colour it holds, except for an Adobe colour table of 768
// bytes. Having no footer, that one always holds 256 colours (other editors
// write any palette so), and its first 16 are imported. Throws as
// readPaletteFile.
std::vector<ColorValue> readRowPalette(const std::string& path);

// Writes colors to path in the format of its extension, named name. Throws
// HuevaneError, writing nothing, for another extension or a path that cannot
// be written.
void writePaletteFile(const std::string& path, std::span<const ColorValue> colors,
                      const std::string& name);

// The name that palette row of the sheet at sheetPath carries in an exported
// file: "sample palette 3".
std::string exportedPaletteName(const std::string& sheetPath, int row);
// The name of the whole colour table: "sample colour table".
std::string exportedColourTableName(const std::string& sheetPath);

} // namespace huevane
