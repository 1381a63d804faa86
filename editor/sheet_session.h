// SPDX-License-Identifier: MIT
#pragma once

#include "editor/edit_history.h"
#include "editor/palette_state.h"
#include "editor/sheet_view.h"
#include "model/palette/color_value.h"
#include "model/palette/colour_adjust.h"
#include "model/sheet/sheet_document.h"

#include <QObject>
#include <functional>
#include <span>

namespace huevane {

// An editing session on one sheet: the document, the pictures derived from it,
// its undo history and the one setting that edits read ("Old tarsel portrait
// mode").
//
// Every change of the document's bytes runs through one place (edit), which
// refreshes the pictures, records the change in the history and then
// announces documentChanged; undo and redo announce it too. The window
// repaints on picturesChanged instead of asking after every event.
//
// The document as opened is the history's first row and the saved state: the
// write that selecting entry 0 after an open can make belongs to the open.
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
    bool oldPortraitLayout() const { return m_oldPortraitLayout; }
    void setOldPortraitLayout(bool on);

    // Loads, checks and decodes path, then makes it the document, with a new
    // history. On any failure the previous document, its history and the
    // pictures stay exactly as they were.
    void openSheet(const QString& path);
    // Makes a checked document the open one, as opening its file would.
    void openDocument(SheetDocument document);
    // Makes checked bytes the document, belonging to fileName, as a recovery
    // copy keeps them: with unsaved changes, and a history whose first row
    // is the recovered state ("sample.bmp (recovered)"). Throws HuevaneError,
    // changing nothing, when the bytes are not a sheet.
    void openRecovered(QByteArray bytes, const QString& fileName);
    // Writes the document to the file it came from, then refreshes. The
    // saved state becomes the history's clean state.
    void save();
    // Writes the document to path through the safe writer; the document then
    // belongs to path. On failure nothing changes.
    void saveAs(const QString& path);
    // Whether the document differs from the state last saved or opened, as
    // the history knows it.
    bool isModified() const;
    // Throws HuevaneError when no sheet is open, naming command.
    void requireOpen(const QString& command) const;

    // The history: undo and redo take back and do again one step, with the
    // bytes, the selection and the sliders.
    const EditHistory& history() const { return m_history; }
    EditHistory& history() { return m_history; }
    void undo();
    void redo();
    // The colour editor, which the history asks for the palette state.
    void setPaletteStateKeeper(PaletteStateKeeper* keeper) { m_keeper = keeper; }
    PaletteStateKeeper* paletteStateKeeper() const { return m_keeper; }

    // Every edit from beginStep to the matching endStep is one step of the
    // history; steps nest and the outermost counts. mergeKey names what the
    // step works on; a step begun with mergeIntoPrevious joins the step
    // before it when that has the same key. A Step begins one for its scope.
    void beginStep(int mergeKey = 0, bool mergeIntoPrevious = false);
    void endStep();
    class Step
    {
    public:
        explicit Step(SheetSession& session, int mergeKey = 0, bool mergeIntoPrevious = false)
            : m_session(session)
        {
            m_session.beginStep(mergeKey, mergeIntoPrevious);
        }
        ~Step() { m_session.endStep(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        SheetSession& m_session;
    };
    // While a Batch is open, edits change the document and announce it at
    // once, each as it comes, but the pictures follow them only when the
    // outermost batch closes: the three slider writes of a picker report
    // draw the grid and the sheet's colours once. At its close come
    // picturesChanged (when an edit changed the document) and batchClosed.
    class Batch
    {
    public:
        explicit Batch(SheetSession& session) : m_session(session) { ++m_session.m_batchDepth; }
        ~Batch() { m_session.closeBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SheetSession& m_session;
    };
    bool inBatch() const { return m_batchDepth > 0; }
    // Rereads the colour table, repaints the grid and decodes the sheet again.
    void refresh();

    // The edits: the document's operations of the same names (the portrait
    // block where the setting puts it), then a refresh of the pictures.
    // Colour-table entry index gets the colour's red, green and blue; its
    // reserved byte stays. step names the edit in the history.
    void setColor(int index, ColorValue colour, const QString& step);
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

    // The palette tools, each a step of its own named as the History panel
    // shows it, and each refused, changing nothing, when no sheet is open:
    // "Adjust Colours" (entries in hue, saturation and lightness), "Ramp"
    // (the entries strictly between first and last), "Swap Colours", "Paste
    // Colours" (colours from entry first on, at most to the end of its
    // palette) and "Import Colour Table" (a palette file's colours, at most
    // 256, from entry 0 on).
    void adjustColours(std::span<const int> entries, const ColourAdjustment& adjustment);
    void ramp(int first, int last);
    void swap(int a, int b);
    void pasteColours(int first, std::span<const ColorValue> colours);
    void importColourTable(const QString& path);
    // Writes all 256 entries to a palette file at path, named after the sheet
    // ("sample colour table").
    void exportColourTable(const QString& path) const;

    // The Adjust Colours dialog: each preview shows entries adjusted from
    // their colours before the first preview, at once and without a step;
    // endAdjustmentPreview takes the last back, leaving the bytes as they
    // were (the dialog's OK then makes its step with adjustColours).
    void previewAdjustment(std::span<const int> entries, const ColourAdjustment& adjustment);
    void endAdjustmentPreview();

    // Moves the selection frames on the grid from the entries of from to
    // those of to.
    void moveMarkers(const EntrySet& from, const EntrySet& to);

Q_SIGNALS:
    // Another document is open (its pictures are already drawn).
    void opened();
    // The document was written to its file (save or saveAs).
    void saved();
    // The open file, or whether the document has unsaved changes, changed.
    void fileStateChanged();
    // An edit changed at least one byte of the document.
    void documentChanged();
    // The grid or the sheet picture was drawn again.
    void picturesChanged();
    // "Old tarsel portrait mode" was switched.
    void portraitModeChanged();
    // The outermost Batch closed: what waited for it can be shown.
    void batchClosed();

private:
    using Operation = std::function<ByteChange(SheetDocument&)>;
    // The one place where the document changes: operation is one of the
    // document's operations, step names it in the history as the user knows
    // it ("Copy Row"). A standalone edit is a step of its own.
    void edit(const QString& step, const Operation& operation, bool standalone = false);
    // refresh() after change: the pixel rows are compared again only when
    // the change reaches them.
    void refreshAfter(const ByteChange& change);
    // The grid and the sheet's colours after a change of the colour table.
    void refreshColours();
    void closeBatch();
    // A command of the Palette panel or the Edit menu that needs an open
    // sheet, named caption there; a step of its own.
    void command(const QString& caption, const QString& step, const Operation& operation);
    // The pictures, a new history and the open announced, once the document
    // is another.
    void begin(const QString& label);
    void applyStep(const ByteChange& change, ByteChange::Direction direction,
                   const PaletteState& state);
    PaletteState paletteState() const;

    SheetDocument m_document;
    SheetView m_view;
    EditHistory m_history;
    PaletteStateKeeper* m_keeper = nullptr;
    // Off while an open selects entry 0: that write belongs to the open.
    bool m_recording = true;
    bool m_oldPortraitLayout = false;
    // What the Adjust Colours dialog's preview changed.
    ByteChange m_adjustPreview;
    int m_batchDepth = 0;
    // What the open batch's edits left the pictures to follow: any byte, and
    // bytes beyond the colour table.
    bool m_batchChanged = false;
    bool m_batchReachedPixels = false;
};

} // namespace huevane
