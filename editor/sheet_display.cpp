// SPDX-License-Identifier: MIT
#include "editor/sheet_display.h"

#include <algorithm>
#include <bit>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huevane {

namespace {

// Past this many changed colours a row is converted whole.
constexpr int kMaxPatchedEntries = 8;

void convertRow(const uchar* in, QRgb* out, int width, const std::array<QRgb, 256>& colors)
{
    for (int x = 0; x < width; ++x)
        out[x] = colors[in[x]];
}

// The entries whose colour changed: at most kMaxPatchedEntries of them are
// listed, and changed flags them all.
struct ChangedEntries
{
    std::array<uchar, kMaxPatchedEntries> list{};
    int count = 0;
    std::array<bool, 256> changed{};
};

// Writes those of the n pixels whose index is one of the changed entries (at
// least one) with their new colour, sixty-four indices at a time while none
// of them is.
void patch(const uchar* in, QRgb* out, qsizetype n, const std::array<QRgb, 256>& colors,
           const ChangedEntries& entries)
{
    Q_ASSERT(entries.count > 0);
    qsizetype x = 0;
#if defined(__SSE2__)
    __m128i keys[kMaxPatchedEntries];
    const int count = entries.count;
    for (int k = 0; k < count; ++k)
        keys[k] = _mm_set1_epi8(char(entries.list[size_t(k)]));
    const auto hits = [&](qsizetype at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        __m128i hit = _mm_cmpeq_epi8(block, keys[0]);
        for (int k = 1; k < count; ++k)
            hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, keys[k]));
        return hit;
    };
    const auto write = [&](qsizetype at, __m128i hit) {
        for (unsigned mask = unsigned(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1) {
            const qsizetype i = at + std::countr_zero(mask);
            out[i] = colors[in[i]];
        }
    };
    for (; x + 64 <= n; x += 64) {
        const __m128i h0 = hits(x);
        const __m128i h1 = hits(x + 16);
        const __m128i h2 = hits(x + 32);
        const __m128i h3 = hits(x + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3))) == 0)
            continue;
        write(x, h0);
        write(x + 16, h1);
        write(x + 32, h2);
        write(x + 48, h3);
    }
    for (; x + 16 <= n; x += 16)
        write(x, hits(x));
#endif
    for (; x < n; ++x) {
        if (entries.changed[in[x]])
            out[x] = colors[in[x]];
    }
}

// The colours that indexed shows for its 256 entries.
std::array<QRgb, 256> colorsOf(const QImage& indexed)
{
    std::array<QRgb, 256> colors{};
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        colors[size_t(i)] = table[i] | 0xFF000000u;
    return colors;
}

// The entries whose colour in colors differs from shown.
ChangedEntries changedEntries(const std::array<QRgb, 256>& colors,
                              const std::array<QRgb, 256>& shown, int& changedCount)
{
    ChangedEntries entries;
    changedCount = 0;
    for (int i = 0; i < 256; ++i) {
        if (colors[size_t(i)] == shown[size_t(i)])
            continue;
        entries.changed[size_t(i)] = true;
        if (changedCount < kMaxPatchedEntries)
            entries.list[size_t(changedCount)] = uchar(i);
        ++changedCount;
    }
    entries.count = std::min(changedCount, kMaxPatchedEntries);
    return entries;
}

// The box around the pixels of each entry of indexed, one run of equal
// indices at a time.
void findBoxes(const QImage& indexed, std::array<QRect, 256>& boxes)
{
    std::array<int, 256> left, right, top, bottom;
    left.fill(std::numeric_limits<int>::max());
    top.fill(std::numeric_limits<int>::max());
    right.fill(-1);
    bottom.fill(-1);
    const int width = indexed.width();
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < width;) {
            const uchar v = row[x];
            int end = x + 1;
            while (end < width && row[end] == v)
                ++end;
            left[v] = std::min(left[v], x);
            right[v] = std::max(right[v], end - 1);
            top[v] = std::min(top[v], y);
            bottom[v] = y;
            x = end;
        }
    }
    for (size_t i = 0; i < 256; ++i)
        boxes[i] =
            right[i] < 0 ? QRect() : QRect(QPoint(left[i], top[i]), QPoint(right[i], bottom[i]));
}

// What a picture's display is to take: the colours, the rows to convert
// (all when wholeRows) and the entries to patch within box.
struct StaleParts
{
    const std::array<QRgb, 256>& colors;
    const ChangedEntries& entries;
    bool wholeRows;
    const std::vector<char>& rows;
    QRect box;
};

void convertStale(const QImage& indexed, QImage& display, const StaleParts& stale)
{
    const int width = indexed.width();
    const uchar* in = indexed.constBits();
    auto* out = reinterpret_cast<QRgb*>(display.bits());
    const qsizetype inStride = indexed.bytesPerLine();
    const qsizetype outStride = display.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRect box = stale.box;
    const bool anyRow =
        std::find(stale.rows.begin(), stale.rows.end(), char(1)) != stale.rows.end();
    if (!stale.wholeRows && !anyRow && box.width() == width && inStride == width &&
        outStride == width) {
        // Rows without gaps, the box as wide as they are: its rows at once.
        if (!box.isEmpty())
            patch(in + qsizetype(width) * box.top(), out + qsizetype(width) * box.top(),
                  qsizetype(width) * box.height(), stale.colors, stale.entries);
        return;
    }
    for (int y = 0; y < indexed.height(); ++y, in += inStride, out += outStride) {
        if (stale.wholeRows || (size_t(y) < stale.rows.size() && stale.rows[size_t(y)] != 0))
            convertRow(in, out, width, stale.colors);
        else if (!box.isEmpty() && y >= box.top() && y <= box.bottom())
            patch(in + box.left(), out + box.left(), box.width(), stale.colors, stale.entries);
    }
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
    if (std::find(changedRows.begin(), changedRows.end(), char(1)) != changedRows.end())
        m_boxesFound = false;
    m_staleRows.resize(std::max(m_staleRows.size(), changedRows.size()), 0);
    for (size_t y = 0; y < changedRows.size(); ++y)
        m_staleRows[y] |= changedRows[y];
}

void SheetDisplay::markAll()
{
    m_allStale = true;
    m_boxesFound = false;
}

bool SheetDisplay::convertsWhole(const QImage& indexed) const
{
    return m_allStale || m_picture.size() != indexed.size() || !m_picture.isDetached();
}

const std::array<QRect, 256>& SheetDisplay::entryBoxes(const QImage& indexed)
{
    if (!m_boxesFound) {
        findBoxes(indexed, m_boxes);
        m_boxesFound = true;
    }
    return m_boxes;
}

QRect SheetDisplay::staleArea(const QImage& indexed)
{
    const QRect whole(QPoint(0, 0), indexed.size());
    if (indexed.isNull() || convertsWhole(indexed))
        return whole | QRect(QPoint(0, 0), m_picture.size());
    int changedCount = 0;
    const ChangedEntries entries = changedEntries(colorsOf(indexed), m_colors, changedCount);
    if (changedCount > kMaxPatchedEntries)
        return whole;
    QRect area;
    for (size_t y = 0; y < m_staleRows.size(); ++y) {
        if (m_staleRows[y] != 0)
            area |= QRect(0, int(y), indexed.width(), 1);
    }
    const std::array<QRect, 256>& boxes = entryBoxes(indexed);
    for (int k = 0; k < entries.count; ++k)
        area |= boxes[entries.list[size_t(k)]];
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
    if (m_picture.size() != indexed.size() || !m_picture.isDetached()) {
        m_picture = QImage(indexed.size(), QImage::Format_RGB32);
        markAll();
    }
    int changedCount = 0;
    ChangedEntries entries;
    if (!m_allStale)
        entries = changedEntries(colors, m_colors, changedCount);
    const bool anyStaleRow =
        std::find(m_staleRows.begin(), m_staleRows.end(), char(1)) != m_staleRows.end();
    // A decode that changed no row, and no colour changed: nothing to convert.
    if (!m_allStale && !anyStaleRow && changedCount == 0)
        return m_picture;

    const bool wholeRows = m_allStale || changedCount > kMaxPatchedEntries;
    // The pixels of the changed entries lie within their boxes.
    QRect patched;
    if (!wholeRows) {
        const std::array<QRect, 256>& boxes = entryBoxes(indexed);
        for (int k = 0; k < entries.count; ++k)
            patched |= boxes[entries.list[size_t(k)]];
    }
    convertStale(indexed, m_picture, {colors, entries, wholeRows, m_staleRows, patched});
    m_colors = colors;
    m_staleRows.assign(size_t(indexed.height()), 0);
    m_allStale = false;
    return m_picture;
}

} // namespace huevane
