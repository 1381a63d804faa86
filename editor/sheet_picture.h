// SPDX-License-Identifier: MIT
#pragma once

#include "model/sheet/sheet_format.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

namespace huevane {

// Decodes a sheet's bytes into an 8-bit picture with the document's colour
// table. Reuses picture's storage when it has the right size and is not
// shared, and then sets changedRows (one flag a picture row) for the rows
// whose indices changed; with new storage changedRows is left empty.
void decodeSheetPicture(std::span<const std::uint8_t> bytes, const SheetHeader& header,
                        QImage& picture, std::vector<char>& changedRows);
// Sets only the colour table of a picture decoded from the same sheet, whose
// pixel bytes have not changed since.
void decodeSheetColors(std::span<const std::uint8_t> bytes, QImage& picture);

} // namespace huevane
