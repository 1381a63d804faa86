// SPDX-License-Identifier: MIT
#include "editor/sheet_display.h"

#include <algorithm>

namespace huevane {

namespace {

// Past this many changed colours (a palette row's), the picture is converted
// whole rather than pixel by pixel.
constexpr int kMaxWrittenEntries = 16;

// Turns an 8-bit indexed picture into 32-bit pixels while redoing as little as it can. The mark
// methods only record what is out of date; picture() then compares the new colour table with the
// colours it last showed, chooses between converting everything and patching, and clears the
// marks. Patching writes the flagged rows in full, then the listed pixels of each changed entry.
// staleArea() works out the reach of that update from the same state, so it has to be asked before
// picture() resets it.
void convertRow(const uchar* in, QRgb* out, int width, const std::array<QRgb, 256>& colors)
{
    for (int x = 0; x < width; ++x)
        out[x] = colors[in[x]];
}

// The entries whose colour changed.
struct ChangedEntries
{
    std::array<uchar, 256> list{};
    int count = 0;
};

// The colours that indexed shows for its 256 entries.
std::array<QRgb, 256> colorsOf(const QImage& indexed)
{
    std::array<QRgb, 256> colors{};
    const QList<QRgb> table = indexed.colorTable();
    // Entries past the end of a short table stay 0. The alpha byte is forced to 0xFF, so tables
    // that differ only in alpha compare as equal.
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        colors[size_t(i)] = table[i] | 0xFF000000u;
    return colors;
}

// The entries whose colour in colors differs from shown.
ChangedEntries changedEntries(const std::array<QRgb, 256>& colors,
                              const std::array<QRgb, 256>& shown)
{
    ChangedEntries entries;
    for (int i = 0; i < 256; ++i) {
        if (colors[size_t(i)] != shown[size_t(i)])
            entries.list[size_t(entries.count++)] = uchar(i);
    }
    return entries;
}

// What a picture's display is to take: the colours, the rows to convert
// (all when wholeRows) and the entries to patch, where pixels (null when
// wholeRows) says they lie.
struct StaleParts
{
    // The struct holds references and a pointer, so it must not outlive what it is built from;
    // picture() makes it just for the one call.
    const std::array<QRgb, 256>& colors;
    const ChangedEntries& entries;
    bool wholeRows;
    const std::vector<char>& rows;
    // Whether rows flags any row.
    bool anyRow;
    const EntryPixels* pixels;
};

// The rows flagged in full, then each changed entry's listed pixels.
void writeListed(const QImage& indexed, QImage& display, const StaleParts& stale)
{
    // Counted in pixels, not bytes. entryPixels() hands the same stride to the search, which is
    // what lets a listed place index out directly.
    const qsizetype outStride = display.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* out = reinterpret_cast<QRgb*>(display.bits());
    // The flags can be longer than the picture, because markRows() grows them but never shrinks
    // them; the smaller count keeps the loop inside both.
    const size_t height = stale.anyRow ? std::min(stale.rows.size(), size_t(indexed.height())) : 0;
    for (size_t y = 0; y < height; ++y) {
        if (stale.rows[y] != 0)
            convertRow(indexed.constScanLine(int(y)), out + outStride * qsizetype(y),
                       indexed.width(), stale.colors);
    }
    for (int k = 0; k < stale.entries.count; ++k) {
        const uchar entry = stale.entries.list[size_t(k)];
        const QRgb colour = stale.colors[entry];
        for (const qint32 at : stale.pixels->places(entry))
            out[at] = colour;
    }
}

void convertStale(const QImage& indexed, QImage& display, const StaleParts& stale)
{
    if (!stale.wholeRows) {
        writeListed(indexed, display, stale);
        return;
    }
    const qsizetype outStride = display.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* out = reinterpret_cast<QRgb*>(display.bits());
    for (int y = 0; y < indexed.height(); ++y)
        convertRow(indexed.constScanLine(y), out + outStride * y, indexed.width(), stale.colors);
}

} // namespace

void SheetDisplay::markRows(const std::vector<char>& changedRows)
{
    if (changedRows.empty()) {
        markAll();
        return;
    }
    if (m_allStale)
        return;
    // Flags have to be exactly 1 to be noticed here. A list of zeros keeps the entry lists, since
    // no index moved.
    if (std::find(changedRows.begin(), changedRows.end(), char(1)) != changedRows.end()) {
        m_entryPixelsFound = false;
        m_anyStaleRow = true;
    }
    m_staleRows.resize(std::max(m_staleRows.size(), changedRows.size()), 0);
    // Flags add up over several decodes between two reads: {1, 0} followed by {0, 1} leaves {1,
    // 1}.
    for (size_t y = 0; y < changedRows.size(); ++y)
        m_staleRows[y] |= changedRows[y];
}

void SheetDisplay::markAll()
{
    m_allStale = true;
    m_entryPixelsFound = false;
}

bool SheetDisplay::convertsWhole(const QImage& indexed) const
{
    // A picture whose storage is shared counts as whole too, because picture() replaces it with
    // new storage instead of patching it.
    return m_allStale || m_picture.size() != indexed.size() || !m_picture.isDetached();
}

const EntryPixels& SheetDisplay::entryPixels(const QImage& indexed)
{
    if (!m_entryPixelsFound) {
        m_entryPixels.find(indexed, m_picture.bytesPerLine() / qsizetype(sizeof(QRgb)));
        m_entryPixelsFound = true;
    }
    return m_entryPixels;
}

QRect SheetDisplay::staleArea(const QImage& indexed)
{
    const QRect whole(QPoint(0, 0), indexed.size());
    // The old size is joined in so that a shrinking sheet also repaints what it uncovers: 100x80
    // followed by 60x90 gives 100x90.
    if (indexed.isNull() || convertsWhole(indexed))
        return whole | QRect(QPoint(0, 0), m_picture.size());
    const ChangedEntries entries = changedEntries(colorsOf(indexed), m_colors);
    if (entries.count > kMaxWrittenEntries)
        return whole;
    QRect area;
    for (size_t y = 0; m_anyStaleRow && y < m_staleRows.size(); ++y) {
        if (m_staleRows[y] != 0)
            area |= QRect(0, int(y), indexed.width(), 1);
    }
    // The list found here is kept, so the picture() call that follows can use it without a second
    // search.
    const EntryPixels& pixels = entryPixels(indexed);
    for (int k = 0; k < entries.count; ++k)
        area |= pixels.box(entries.list[size_t(k)]);
    return area & whole;
}

const QImage& SheetDisplay::picture(const QImage& indexed)
{
    if (indexed.isNull()) {
        m_picture = QImage();
        markAll();
        return m_picture;
    }
    const std::array<QRgb, 256> colors = colorsOf(indexed);
    // New storage starts with undefined pixels, so every row must be converted whatever the marks
    // said.
    if (m_picture.size() != indexed.size() || !m_picture.isDetached()) {
        m_picture = QImage(indexed.size(), QImage::Format_RGB32);
        markAll();
    }
    ChangedEntries entries;
    if (!m_allStale)
        entries = changedEntries(colors, m_colors);
    // A decode that changed no row, and no colour changed: nothing to convert.
    if (!m_allStale && !m_anyStaleRow && entries.count == 0)
        return m_picture;

    const bool wholeRows = m_allStale || entries.count > kMaxWrittenEntries;
    // Asked for only when patching, as it may search the whole picture, and only after m_picture
    // has its final storage, whose stride the places depend on.
    const EntryPixels* pixels = wholeRows ? nullptr : &entryPixels(indexed);
    convertStale(indexed, m_picture,
                 {colors, entries, wholeRows, m_staleRows, m_anyStaleRow, pixels});
    m_colors = colors;
    // When no row was flagged and the length fits, the flags are already all 0 and need no
    // rewriting.
    if (m_anyStaleRow || m_staleRows.size() != size_t(indexed.height()))
        m_staleRows.assign(size_t(indexed.height()), 0);
    m_anyStaleRow = false;
    m_allStale = false;
    return m_picture;
}

} // namespace huevane
