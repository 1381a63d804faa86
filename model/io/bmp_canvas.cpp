// SPDX-License-Identifier: MIT
#include "model/io/bmp_canvas.h"

#include "model/io/bmp_writer.h"

#include <algorithm>

namespace huevane {

void BmpCanvas::reset(int width, int height, int dotsPerMeter)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_rowBytes = bmpRowBytes(m_width);
    // For 5 × 2 pixels a row is 15 bytes filled to 16, so the file has 54 + 32 = 86 bytes.
    m_fileSize = kBmpHeadersSize + m_rowBytes * m_height;
    // An empty picture keeps the buffer and its capacity for the next reset.
    if (isNull()) {
        m_rows = nullptr;
        return;
    }
    const std::size_t needed = std::size_t(m_fileSize) + kSlack;
    if (needed > m_capacity) {
        // The old buffer goes before the new one is allocated, so the two are never held together;
        // with the capacity at 0 first, a failed allocation leaves the canvas without a buffer but
        // consistent.
        m_bytes.reset();
        m_capacity = 0;
        m_bytes = std::make_unique_for_overwrite<std::uint8_t[]>(needed);
        m_capacity = needed;
    }
    putBmpHeaders(m_bytes.get(), m_width, m_height, dotsPerMeter);
    m_rows = m_bytes.get() + kBmpHeadersSize;
}

void BmpCanvas::write(ByteSink& sink) const
{
    sink.expect(m_fileSize);
    const std::int64_t piece = bmpPieceBytes(m_fileSize);
    const auto* bytes = reinterpret_cast<const char*>(m_bytes.get());
    for (std::int64_t done = 0; done < m_fileSize; done += piece)
        sink.write(bytes + done, std::min(piece, m_fileSize - done));
}

} // namespace huevane
