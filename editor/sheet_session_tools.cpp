// SPDX-License-Identifier: MIT
// The palette tools of SheetSession: each a command of the Colours, Edit or
// File menu, a step of its own, on one operation of the document.

#include "editor/model_text.h"
#include "editor/sheet_session.h"

#include "model/palette/palette_file.h"
#include "model/sheet/colour_table.h"

#include <utility>

namespace huevane {

// Runs the palette edits and the live preview of a colour adjustment. Each edit passes command()
// two texts and a callback that performs one document operation and returns its result. The
// preview pair bypasses command(): it changes m_document directly and holds the change in
// m_adjustPreview, to be undone before the next preview or when previewing ends.
void SheetSession::adjustColours(std::span<const int> entries, const ColourAdjustment& adjustment)
{
    command(tr("Adjust..."), tr("Adjust Colours"),
            [&](SheetDocument& d) { return d.adjustColours(entries, adjustment); });
}

void SheetSession::ramp(int first, int last)
{
    command(tr("Ramp"), tr("Ramp"), [&](SheetDocument& d) { return d.ramp(first, last); });
}

void SheetSession::swap(int a, int b)
{
    command(tr("Swap"), tr("Swap Colours"), [&](SheetDocument& d) { return d.swap(a, b); });
}

void SheetSession::pasteColours(int first, std::span<const ColorValue> colours)
{
    command(tr("Paste"), tr("Paste Colours"),
            [&](SheetDocument& d) { return d.pasteColours(first, colours); });
}

void SheetSession::importColourTable(const QString& path)
{
    requireOpen(tr("Import colour table"));
    // Reading comes before command(), so a file that makes it throw leaves the document as it was.
    const std::vector<ColorValue> colours = readPaletteFile(toUtf8(path));
    command(tr("Import colour table"), tr("Import Colour Table"),
            [&](SheetDocument& d) { return d.importColourTable(colours); });
}

void SheetSession::exportColourTable(const QString& path) const
{
    requireOpen(tr("Export colour table"));
    writePaletteFile(toUtf8(path), colourTable(m_document),
                     exportedColourTableName(m_document.path()));
}

void SheetSession::previewAdjustment(std::span<const int> entries,
                                     const ColourAdjustment& adjustment)
{
    requireOpen(tr("Adjust..."));
    // Takes back the last preview first, so that adjustments replace each other: going from +5 to
    // +6 must not add up to +11.
    if (!m_adjustPreview.isEmpty())
        m_document.undo(m_adjustPreview);
    m_adjustPreview = m_document.adjustColours(entries, adjustment);
    refreshAfter(m_adjustPreview);
    if (m_keeper != nullptr)
        m_keeper->followEdit();
    Q_EMIT documentChanged();
}

void SheetSession::endAdjustmentPreview()
{
    if (m_adjustPreview.isEmpty())
        return;
    // exchange() empties m_adjustPreview in the same step, so a second call stops at the check
    // above and cannot undo the change twice.
    m_document.undo(std::exchange(m_adjustPreview, ByteChange()));
    refreshAfter(ByteChange());
    if (m_keeper != nullptr)
        m_keeper->followEdit();
    Q_EMIT documentChanged();
}

} // namespace huevane
