#pragma once

#include "editor/sheet_view.h"
#include "model/sheet_document.h"

namespace huevane {

// The document together with the views derived from it and the one setting
// that edits read ("Old tarsel portrait mode"). Every edit changes the
// document's bytes and then refreshes the views.
class SheetSession
{
public:
    SheetDocument& document() { return m_document; }
    const SheetDocument& document() const { return m_document; }
    SheetView& view() { return m_view; }
    const SheetView& view() const { return m_view; }

    // The check mark of Settings › "Old tarsel portrait mode"; read at the
    // moment each palette-bank rewrite runs.
    bool oldTarselPortraitMode() const { return m_oldTarselPortraitMode; }
    void setOldTarselPortraitMode(bool on) { m_oldTarselPortraitMode = on; }

    // Loads, checks and decodes path, then makes it the document and refreshes.
    // On any failure the previous document and views stay exactly as they were.
    void openSheet(const QString& path);
    // Writes the document to the file it came from, then refreshes.
    void save();

    // Rereads the colour table, repaints the grid and decodes the sheet again.
    void Refresh();

    // The palette-bank preview of grid row (0..15), then Refresh.
    void previewRow(int row);
    // Every pixel back to palette 0, then Refresh.
    void nullPalette();

    // Edit › "Convert to new tarsel": moves the portrait band from the old
    // position to the new one, then returns every pixel to palette 0 and
    // refreshes. Edit › "Revert to old tarsel" is the inverse move. Both refuse,
    // changing nothing, when no sheet is open or the sheet is too short to hold
    // both band positions.
    void Converttonewtarsel1Click();
    void Reverttooldtarsel1Click();

    // Throws HuevaneError when no sheet is open; command names what was asked.
    void requireOpen(const QString& command) const;

private:
    SheetDocument m_document;
    SheetView m_view;
    bool m_oldTarselPortraitMode = false;
};

} // namespace huevane
