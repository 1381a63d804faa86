/*
 * Moves the portrait band between its two positions inside the sheet's bytes, in place and without
 * changing the size. Each direction saves the band in the document's scratch buffer, shifts the
 * bytes between the positions by one band length, then writes the band into its other place.
 */
#include "model/band_conversion.h"

#include "model/geometry.h"
#include "model/huevane_error.h"
#include "model/sheet_document.h"

#include <cstring>

namespace huevane {

namespace {

void requireBands(const SheetDocument& document, const char* command)
{
    // A document of exactly the minimum size passes. Both callers check before they touch any
    // byte, which keeps the message's promise that a refused sheet was not changed.
    if (document.size() < geo::kBandDocumentMinimum) {
        throw HuevaneError(
            QStringLiteral("%1 needs a sheet of at least %2 bytes, so that both positions of the "
                           "portrait band lie inside it; this one has %3 bytes and was not "
                           "changed.")
                .arg(QString::fromLatin1(command), groupedNumber(geo::kBandDocumentMinimum),
                     groupedNumber(document.size())));
    }
}

} // namespace

void convertToNewTarsel(SheetDocument& document)
{
    requireBands(document, "Convert to new tarsel");
    auto scratch = document.bandScratch();
    quint8* b = document.editableBytes().data();
    std::memcpy(scratch.data(), b + geo::kOldBandOffset, geo::kBandSize);
    // The areas overlap: memmove gives the result of copying the bytes as they
    // were before the move.
    std::memmove(b + geo::kNewBandOffset + geo::kBandSize, b + geo::kNewBandOffset,
                 geo::kBetweenRowsSize);
    // Must follow the shift, since it overwrites the first bytes the shift reads.
    std::memcpy(b + geo::kNewBandOffset, scratch.data(), geo::kBandSize);
}

void revertToOldTarsel(SheetDocument& document)
{
    requireBands(document, "Revert to old tarsel");
    auto scratch = document.bandScratch();
    quint8* b = document.editableBytes().data();
    // Saved first because the shift down starts writing at this same offset.
    std::memcpy(scratch.data(), b + geo::kNewBandOffset, geo::kBandSize);
    std::memmove(b + geo::kNewBandOffset, b + geo::kNewBandOffset + geo::kBandSize,
                 geo::kBetweenRowsSize);
    std::memcpy(b + geo::kOldBandOffset, scratch.data(), geo::kBandSize);
}

} // namespace huevane
