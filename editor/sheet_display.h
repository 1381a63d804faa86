// SPDX-License-Identifier: MIT
#pragma once

#include "editor/entry_pixels.h"

#include <QImage>
#include <array>
#include <vector>

namespace huevane {

// The decoded sheet as the window shows it: 32-bit pixels (Format_RGB32), so
// that painting it is a plain copy. It follows the 8-bit picture lazily: a
// change only marks what it touched, and the next read converts once, and
// only where the change reaches: the rows whose indices changed in full, and
// elsewhere the pixels of the entries whose colour changed, each written
// where the entry's list of pixels says.
class SheetDisplay
{
public:
    // Rows of the 8-bit picture whose indices changed (flags, one a row; an
    // empty list when all did, or the size did).
    void markRows(const std::vector<char>& changedRows);
    void markAll();

    // The display picture of indexed (Format_Indexed8), up to date.
    const QImage& picture(const QImage& indexed);
    // The part of the display picture that the next picture(indexed)
    // changes: the marked rows and the box around the pixels of each entry
    // whose colour changed, or the whole of it (and of the picture it showed
    // before) when it is converted whole. Empty when nothing changes.
    QRect staleArea(const QImage& indexed);

private:
    bool convertsWhole(const QImage& indexed) const;
    // Where each entry's pixels lie, found again after the indices changed.
    const EntryPixels& entryPixels(const QImage& indexed);

    QImage m_picture;
    // The colours that m_picture shows for the 256 entries.
    std::array<QRgb, 256> m_colors{};
    std::vector<char> m_staleRows;
    // Whether m_staleRows flags any row.
    bool m_anyStaleRow = false;
    bool m_allStale = true;
    EntryPixels m_entryPixels;
    bool m_entryPixelsFound = false;
};

} // namespace huevane
