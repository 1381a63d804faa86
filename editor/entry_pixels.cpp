// SPDX-License-Identifier: MIT
#include "editor/entry_pixels.h"

#include <algorithm>
#include <limits>

namespace huevane {

namespace {

// The boxes and the pixel counts of the entries, one run of equal indices at
// a time.
void findBoxes(const QImage& indexed, std::array<QRect, 256>& boxes,
               std::array<qint32, 257>& counts)
{
    // The extremes start out of reach, so the first run of an entry replaces them; an entry that
    // no pixel holds keeps right at -1.
    std::array<int, 256> left, right, top, bottom;
    left.fill(std::numeric_limits<int>::max());
    top.fill(std::numeric_limits<int>::max());
    right.fill(-1);
    bottom.fill(-1);
    counts.fill(0);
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
            // Rows are walked downwards, so the last one written is the lowest and needs no
            // comparison.
            bottom[v] = y;
            counts[v] += end - x;
            x = end;
        }
    }
    for (size_t i = 0; i < 256; ++i) {
        boxes[i] =
            right[i] < 0 ? QRect() : QRect(QPoint(left[i], top[i]), QPoint(right[i], bottom[i]));
    }
}

} // namespace

void EntryPixels::find(const QImage& indexed, qsizetype stride)
{
    std::array<qint32, 257> counts{};
    findBoxes(indexed, m_boxes, counts);
    const qsizetype pixels = qsizetype(indexed.width()) * indexed.height();
    // A sheet's places fit in 32 bits.
    Q_ASSERT(stride * indexed.height() <= std::numeric_limits<qint32>::max());
    // Running sums of the counts: counts 3, 0, 2 give starts 0, 3, 3, 5, so entry 1 has an empty
    // range and m_start[256] ends up as the number of pixels.
    m_start[0] = 0;
    for (size_t i = 0; i < 256; ++i)
        m_start[i + 1] = m_start[i] + counts[i];
    m_places.resize(size_t(pixels));
    // The write position of each entry, a copy because places() still needs m_start as it is.
    // Walking row by row leaves each entry's places ascending; with a stride of 256, x 5 in row 2
    // is place 517.
    std::array<qint32, 256> next{};
    std::copy(m_start.begin(), m_start.end() - 1, next.begin());
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        const auto rowStart = qint32(stride * y);
        for (int x = 0; x < indexed.width(); ++x)
            m_places[size_t(next[row[x]]++)] = rowStart + x;
    }
}

} // namespace huevane
