#pragma once

#include "editor/sheet_view.h"
#include "model/color_value.h"
#include "model/sheet_document.h"

#include <QObject>
#include <functional>

namespace huevane {

// An editing session on one sheet: the document, the pictures derived from it
// and the one setting that edits read ("Old tarsel portrait mode").
//
// Every change of the document's bytes runs through one place (edit), which
// refreshes the pictures and then announces documentChanged: the undo history
// wraps that place, and the window repaints on picturesChanged instead of
// asking after every event.
class SheetSession : public QObject
{
    Q_OBJECT
public:
    explicit SheetSession(QObject* parent = nullptr);

    const SheetDocument& document() const { return m_document; }
    bool isOpen() const { return m_document.isOpen(); }
    // The colour-table grid and the decoded sheet.
    const SheetView& view() const { return m_view; }

    // The check mark of Settings › "Old tarsel portrait mode"; read at the
    // moment each palette-bank rewrite runs.
    bool oldTarselPortraitMode() const { return m_oldTarselPortraitMode; }
    void setOldTarselPortraitMode(bool on);

    // Loads, checks and decodes path, then makes it the document. On any
    // failure the previous document and pictures stay exactly as they were.
    void openSheet(const QString& path);
    // Makes a checked document the open one, as opening its file would.
    void openDocument(SheetDocument document);
    // Writes the document to the file it came from, then refreshes.
    void save();
    // Rereads the colour table, repaints the grid and decodes the sheet again.
    void refresh();

    // The edits: the document's operations of the same names (the portrait
    // block where the setting puts it), then a refresh of the pictures.
    // Colour-table entry index gets the colour's red, green and blue; its
    // reserved byte stays.
    void setColor(int index, ColorValue colour);
    // All four bytes of an entry, or all 64 of a palette row, reserved bytes
    // included.
    void copyEntry(int from, int to);
    void copyPalette(int fromRow, int toRow);
    // The Color Edit preview of grid row (palette) row: every pixel to sprite
    // palette row mod 8, the portrait block to portrait palette 8 + row mod 8.
    void previewRow(int row);
    // "Null palette": every pixel back to palette 0.
    void nullPalette();
    // Edit › "Convert to new tarsel": moves the portrait band from the old
    // position to the new one, then returns every pixel to palette 0. Edit ›
    // "Revert to old tarsel" is the inverse move. Both refuse, changing
    // nothing, when the sheet is too short to hold both band positions.
    void convertToNewLayout();
    void revertToOldLayout();
    // Writes colours (at most 16) into palette row from its first entry, each
    // quantised to the 5-bit grid; the row's further entries stay.
    void importPalette(int row, const QList<ColorValue>& colours);
    // nullPalette, convertToNewLayout, revertToOldLayout and importPalette
    // throw HuevaneError naming the command when no sheet is open.

    // Writes palette row to a palette file at path (its format by its
    // extension), named after the sheet and the row. Throws HuevaneError
    // when no sheet is open or the file cannot be written.
    void exportPalette(int row, const QString& path) const;

    // Throws HuevaneError naming command ("Null palette") when no sheet is open.
    void requireOpen(const QString& command) const;

    // Moves the selection frame on the grid from entry from to entry to.
    void moveMarker(int from, int to);

Q_SIGNALS:
    // Another document is open (its pictures are already drawn).
    void opened();
    // An edit changed at least one byte of the document.
    void documentChanged();
    // The grid or the sheet picture was drawn again.
    void picturesChanged();
    // "Old tarsel portrait mode" was switched.
    void portraitModeChanged();

private:
    // The one place where the document changes: operation is one of the
    // document's operations, step names it as the user knows it ("Copy Row").
    void edit(const QString& step, const std::function<ByteChange(SheetDocument&)>& operation);
    // A command of the Palette panel or the Edit menu that needs an open sheet.
    void command(const QString& name, const std::function<ByteChange(SheetDocument&)>& operation);

    SheetDocument m_document;
    SheetView m_view;
    bool m_oldTarselPortraitMode = false;
};

} // namespace huevane
