#pragma once

namespace huevane {

class SheetDocument;

// Moves the 32-row portrait band of the document from the old position
// (bottom-up rows 200..231) to the new one (rows 0..31), sliding rows 0..199 up
// to 32..231. Only the move: the caller returns the pixels to palette 0.
// Throws HuevaneError, changing nothing, when the document is too short to
// hold both band positions.
void convertToNewTarsel(SheetDocument& document);

// The exact inverse of convertToNewTarsel's move.
void revertToOldTarsel(SheetDocument& document);

} // namespace huevane
