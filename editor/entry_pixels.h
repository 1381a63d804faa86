// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <span>
#include <vector>

namespace huevane {

// Where the pixels of each of the 256 entries lie in an 8-bit picture: the
// box around them (empty for an entry that no pixel holds) and each pixel's
// place in rows of a given stride, those of one entry together. Found in two
// passes over the picture (of a sheet, at most 256 KB), so that a write of
// one colour reaches its pixels without a look at the others.
class EntryPixels
{
public:
    // Finds them in indexed; places count stride pixels a row.
    void find(const QImage& indexed, qsizetype stride);
    QRect box(int entry) const { return m_boxes[size_t(entry)]; }
    std::span<const qint32> places(int entry) const
    {
        return std::span<const qint32>(m_places).subspan(
            size_t(m_start[size_t(entry)]),
            size_t(m_start[size_t(entry) + 1] - m_start[size_t(entry)]));
    }

private:
    std::array<QRect, 256> m_boxes{};
    std::array<qint32, 257> m_start{};
    std::vector<qint32> m_places;
};

} // namespace huevane
