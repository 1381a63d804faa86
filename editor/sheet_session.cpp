// SPDX-License-Identifier: MIT
#include "editor/sheet_session.h"

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/palette/palette_file.h"
#include "model/sheet/colour_table.h"
#include "model/sheet/geometry.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace huevane {

// Runs every edit of one sheet so that its bytes, pictures and undo history stay in step. In
// edit() the operation changes the bytes, the pictures follow, the keeper adapts, the step is
// recorded and documentChanged goes out last. Undo and redo return from the history through
// applyStep(), which records nothing. The opening methods share begin(), which stops recording
// while listeners react, and a batch depth with two flags puts off the picture work until the
// outermost batch closes.
SheetSession::SheetSession(QObject* parent)
    : QObject(parent),
      m_history([this](const ByteChange& change, ByteChange::Direction direction,
                       const PaletteState& state) { applyStep(change, direction, state); })
{
    connect(&m_history.stack(), &QUndoStack::cleanChanged, this, &SheetSession::fileStateChanged);
}

void SheetSession::openSheet(const QString& path)
{
    // If this throws, begin() is not reached, so the history and the pictures stay as they were.
    m_document.open(toUtf8(path));
    begin(toQString(fileNameOf(m_document.path())));
}

void SheetSession::openDocument(SheetDocument document)
{
    m_document = std::move(document);
    begin(toQString(fileNameOf(m_document.path())));
}

void SheetSession::openRecovered(QByteArray bytes, const QString& fileName)
{
    const Bytes kept = toBytes(bytes);
    // Checked before anything is replaced, so bytes that are refused leave the current document
    // alone.
    const SheetHeader header = checkSheet(kept);
    m_document.replace(kept, header, toUtf8(fileName));
    begin(tr("%1 (recovered)").arg(QFileInfo(fileName).fileName()));
    // The selection of entry 0 that an open makes rounds its colour; the
    // recovered bytes are the sheet as it was, whatever entry 0 holds (a
    // colour copied onto it need not be on the 5-bit grid).
    if (!std::ranges::equal(m_document.bytes(), kept)) {
        m_document.replace(kept, header, toUtf8(fileName));
        // begin() drew the pictures from the altered bytes, so they are drawn again from the
        // restored ones.
        refresh();
    }
    // Without a clean state isModified() answers true, so the recovered sheet counts as unsaved
    // although its history is new.
    m_history.stack().resetClean();
}

void SheetSession::begin(const QString& label)
{
    m_history.reset(label);
    refresh();
    {
        m_recording = false;
        // The guard turns recording on again even when a slot of opened() throws; otherwise later
        // edits would never reach the history.
        const auto recordAgain = qScopeGuard([this] { m_recording = true; });
        Q_EMIT opened();
    }
    // Sent explicitly because cleanChanged is silent when one unmodified sheet replaces another.
    Q_EMIT fileStateChanged();
}

void SheetSession::save()
{
    m_document.save();
    // Reached only when the write succeeded; after a failure the document still counts as
    // modified.
    m_history.stack().setClean();
    refresh();
    Q_EMIT saved();
    Q_EMIT fileStateChanged();
}

void SheetSession::saveAs(const QString& path)
{
    m_document.saveAs(toUtf8(path));
    m_history.stack().setClean();
    refresh();
    Q_EMIT saved();
    // The path may have changed while the stack was already clean, a case in which cleanChanged
    // says nothing.
    Q_EMIT fileStateChanged();
}

bool SheetSession::isModified() const
{
    return m_document.isOpen() && !m_history.stack().isClean();
}

void SheetSession::requireOpen(const QString& command) const
{
    if (!m_document.isOpen()) {
        throw HuevaneError(
            toUtf8(tr("No sheet is open: open a sheet before \"%1\".").arg(command)));
    }
}

void SheetSession::refresh()
{
    if (!m_document.isOpen())
        return;
    m_view.decodeSheet(m_document);
    m_view.drawGrid(m_document);
    Q_EMIT picturesChanged();
}

void SheetSession::refreshAfter(const ByteChange& change)
{
    if (!m_document.isOpen())
        return;
    if (m_batchDepth > 0) {
        m_batchChanged = m_batchChanged || !change.isEmpty();
        // A change that ends exactly at kPixelOffset touched only bytes before the pixels, so
        // redrawing the colours is enough.
        m_batchReachedPixels = m_batchReachedPixels || change.end() > geo::kPixelOffset;
        return;
    }
    if (change.end() > geo::kPixelOffset) {
        refresh();
        return;
    }
    refreshColours();
}

void SheetSession::refreshColours()
{
    // The colour table alone: the sheet picture takes the new colours, and
    // its pixels stay without being compared again.
    m_view.drawGrid(m_document);
    m_view.decodeColors(m_document);
    Q_EMIT picturesChanged();
}

void SheetSession::closeBatch()
{
    if (--m_batchDepth > 0)
        return;
    // Both flags are cleared before any signal goes out, so a batch opened by a slot starts
    // without leftovers from this one.
    const bool reachedPixels = std::exchange(m_batchReachedPixels, false);
    const bool changed = std::exchange(m_batchChanged, false);
    if (reachedPixels)
        refresh();
    else if (changed && m_document.isOpen())
        refreshColours();
    // Sent even when the batch changed nothing, so whatever waits for the close is always
    // released.
    Q_EMIT batchClosed();
}

void SheetSession::undo()
{
    m_history.stack().undo();
}

void SheetSession::redo()
{
    m_history.stack().redo();
}

void SheetSession::beginStep(int mergeKey, bool mergeIntoPrevious)
{
    m_history.beginStep(paletteState(), mergeKey, mergeIntoPrevious);
}

void SheetSession::endStep()
{
    m_history.endStep();
}

PaletteState SheetSession::paletteState() const
{
    return m_keeper != nullptr ? m_keeper->paletteState() : PaletteState{};
}

void SheetSession::applyStep(const ByteChange& change, ByteChange::Direction direction,
                             const PaletteState& state)
{
    if (direction == ByteChange::Direction::Backward)
        m_document.undo(change);
    else
        m_document.redo(change);
    refreshAfter(change);
    // The keeper is restored after the bytes and before documentChanged, so listeners find the
    // document and the palette state already matching.
    if (m_keeper != nullptr)
        m_keeper->restorePaletteState(state);
    Q_EMIT documentChanged();
}

void SheetSession::setOldPortraitLayout(bool on)
{
    // Setting the same value again sends no signal.
    if (on == m_oldPortraitLayout)
        return;
    m_oldPortraitLayout = on;
    Q_EMIT portraitModeChanged();
}

void SheetSession::edit(const QString& step, const Operation& operation, bool standalone)
{
    // Must be taken before the operation runs: it is the palette state that undoing this step
    // brings back.
    const PaletteState before = paletteState();
    ByteChange change = operation(m_document);
    refreshAfter(change);
    // An edit that left the bytes as they were adds no row to the history and announces nothing.
    if (change.isEmpty())
        return;
    // Comes before the second paletteState() below, so that the recorded state after the step
    // includes the keeper's reaction.
    if (m_keeper != nullptr)
        m_keeper->followEdit();
    if (m_recording)
        m_history.record(step, std::move(change), before, paletteState(), standalone);
    Q_EMIT documentChanged();
}

void SheetSession::command(const QString& caption, const QString& step, const Operation& operation)
{
    requireOpen(caption);
    edit(step, operation, true);
}

void SheetSession::setColor(int index, ColorValue colour, const QString& step)
{
    edit(step, [&](SheetDocument& d) { return d.setColor(index, colour); });
}

void SheetSession::copyEntry(int from, int to)
{
    edit(tr("Copy Single"), [&](SheetDocument& d) { return d.copyEntry(from, to); });
}

void SheetSession::copyPalette(int fromRow, int toRow)
{
    edit(tr("Copy Row"), [&](SheetDocument& d) { return d.copyPalette(fromRow, toRow); });
}

void SheetSession::previewRow(int row)
{
    // Only the caption wraps the row; the operation gets it unwrapped. With eight sprite palettes,
    // row 11 reads "Preview Palette 3".
    edit(tr("Preview Palette %1").arg(row % geo::kSpritePaletteCount),
         [&](SheetDocument& d) { return d.previewRow(row, m_oldPortraitLayout); });
}

void SheetSession::nullPalette()
{
    command(tr("Null palette"), tr("Null Palette"),
            [&](SheetDocument& d) { return d.nullPalette(m_oldPortraitLayout); });
}

void SheetSession::convertToNewLayout()
{
    command(tr("Convert to new tarsel"), tr("Convert to New Tarsel"),
            [](SheetDocument& d) { return d.convertToNewLayout(); });
}

void SheetSession::revertToOldLayout()
{
    command(tr("Revert to old tarsel"), tr("Revert to Old Tarsel"),
            [](SheetDocument& d) { return d.revertToOldLayout(); });
}

void SheetSession::importPalette(int row, const QList<ColorValue>& colours)
{
    // Not a step of its own inside a step: the colour editor shows the
    // imported colour on the sliders before it imports, within one step.
    requireOpen(tr("Import palette"));
    edit(tr("Import Palette"),
         [&](SheetDocument& d) { return d.importPalette(row, toVector(colours)); });
}

void SheetSession::exportPalette(int row, const QString& path) const
{
    requireOpen(tr("Export palette"));
    writePaletteFile(toUtf8(path), m_document.palette(row),
                     exportedPaletteName(m_document.path(), row));
}

void SheetSession::moveMarkers(const EntrySet& from, const EntrySet& to)
{
    // Only the picture changes, so this makes no history step, and picturesChanged goes out at
    // once even inside a batch.
    m_view.moveMarkers(from, to);
    Q_EMIT picturesChanged();
}

} // namespace huevane
