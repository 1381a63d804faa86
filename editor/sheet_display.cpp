// SPDX-License-Identifier: MIT
#include "editor/sheet_display.h"

#include <algorithm>
#include <bit>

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

} // namespace

void SheetDisplay::markRows(const std::vector<char>& changedRows)
{
    if (changedRows.empty()) {
        markAll();
        return;
    }
    if (m_allStale)
        return;
    m_staleRows.resize(std::max(m_staleRows.size(), changedRows.size()), 0);
    for (size_t y = 0; y < changedRows.size(); ++y)
        m_staleRows[y] |= changedRows[y];
}

void SheetDisplay::markAll()
{
    m_allStale = true;
}

const QImage& SheetDisplay::picture(const QImage& indexed)
{
    if (indexed.isNull()) {
        m_picture = QImage();
        markAll();
        return m_picture;
    }
    std::array<QRgb, 256> colors{};
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        colors[size_t(i)] = table[i] | 0xFF000000u;
    if (m_picture.size() != indexed.size() || !m_picture.isDetached()) {
        m_picture = QImage(indexed.size(), QImage::Format_RGB32);
        m_allStale = true;
    }
    ChangedEntries entries;
    int changedCount = 0;
    if (!m_allStale) {
        for (int i = 0; i < 256; ++i) {
            if (colors[size_t(i)] == m_colors[size_t(i)])
                continue;
            entries.changed[size_t(i)] = true;
            if (changedCount < kMaxPatchedEntries)
                entries.list[size_t(changedCount)] = uchar(i);
            ++changedCount;
        }
        entries.count = std::min(changedCount, kMaxPatchedEntries);
    }
    const bool anyStaleRow =
        std::find(m_staleRows.begin(), m_staleRows.end(), char(1)) != m_staleRows.end();
    // A decode that changed no row, and no colour changed: nothing to convert.
    if (!m_allStale && !anyStaleRow && changedCount == 0)
        return m_picture;

    const bool wholeRows = m_allStale || changedCount > kMaxPatchedEntries;
    const int width = indexed.width();
    const int height = indexed.height();
    const uchar* in = indexed.constBits();
    auto* out = reinterpret_cast<QRgb*>(m_picture.bits());
    const qsizetype inStride = indexed.bytesPerLine();
    const qsizetype outStride = m_picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    if (!wholeRows && !anyStaleRow && inStride == width && outStride == width) {
        // Rows without gaps: the whole picture at once.
        patch(in, out, qsizetype(width) * height, colors, entries);
    } else {
        for (int y = 0; y < height; ++y, in += inStride, out += outStride) {
            const bool stale = size_t(y) < m_staleRows.size() && m_staleRows[size_t(y)] != 0;
            if (wholeRows || stale)
                convertRow(in, out, width, colors);
            else if (changedCount > 0)
                patch(in, out, width, colors, entries);
        }
    }
    m_colors = colors;
    m_staleRows.assign(size_t(indexed.height()), 0);
    m_allStale = false;
    return m_picture;
}

} // namespace huevane
