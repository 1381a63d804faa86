#pragma once

#include "model/sheet_format.h"

#include <QByteArray>
#include <QImage>

namespace huevane {

// Decodes a sheet's bytes into an 8-bit picture with the document's colour
// table. Reuses picture's storage when it has the right size and is not shared.
void decodeSheetPicture(const QByteArray& bytes, const SheetHeader& header, QImage& picture);

} // namespace huevane
