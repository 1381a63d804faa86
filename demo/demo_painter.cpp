/*
 * Draws enlarged pieces of a sheet with one byte per pixel into a 32-bit picture. The cell
 * position is shared state: both drawing calls add it to their destination, so it has to be set
 * before the calls it is meant for. Each call first works out which source pixels, seen as square
 * blocks, are at least partly visible, then turns their bytes into colours and fills them row by
 * row, cut off at the picture's edges. A colour of 0 in the table means that the pixel is not
 * drawn.
 */
#include "demo/demo_painter.h"

#include "sheet/geometry.h"

#include <algorithm>

namespace huevane {

namespace {

// Division rounding down and up, for a positive divisor.
WideInt floorDiv(WideInt a, WideInt b)
{
    // C++ division rounds towards zero, so a negative remainder means the quotient is one too
    // high: -7 / 2 gives -3 with remainder -1, corrected to -4.
    WideInt q = a / b;
    if (a % b < 0)
        --q;
    return q;
}

WideInt ceilDiv(WideInt a, WideInt b)
{
    // Rounding the negated value down rounds the value itself up: for 7 and 2, floorDiv(-7, 2) is
    // -4, which gives 4.
    return -floorDiv(-a, b);
}

} // namespace

// Keeps bare pointers to the picture's pixels and the sheet's bytes, so both must stay in place
// while the painter is used. m_stride counts pixels, not bytes, to suit QRgb pointers.
DemoPainter::DemoPainter(QImage& picture, QSize visible, const quint8* demoBytes,
                         const SheetHeader& header, const DemoColors& colors)
    : m_bits(picture.isNull() ? nullptr : reinterpret_cast<QRgb*>(picture.bits())),
      m_stride(picture.bytesPerLine() / qsizetype(sizeof(QRgb))), m_visibleWidth(visible.width()),
      m_visibleHeight(visible.height()), m_bytes(demoBytes), m_header(header), m_colors(colors)
{}

void DemoPainter::setCell(WideInt x, WideInt y)
{
    m_cellX = x;
    m_cellY = y;
}

// Finds the blocks from first up to, not including, last that lie in both the sheet and the
// visible area; scale must be positive. With origin -5, scale 2, count 10, limit 8 and a large
// enough source, first is 2, last is 7 and start is -1: block 2 is half cut off at the left.
DemoPainter::Span DemoPainter::visibleBlocks(WideInt origin, qint64 scale, qint64 count, int limit,
                                             qint64 source, qint64 sourceLimit)
{
    const WideInt s = scale;
    // A negative source skips the blocks that would lie before the sheet's first column or row.
    const WideInt first = std::max<WideInt>({0, -WideInt(source), floorDiv(-origin, s)});
    const WideInt last =
        std::min<WideInt>({count, WideInt(sourceLimit) - source, ceilDiv(limit - origin, s)});
    if (first >= last)
        return {};
    // In a range that is not empty, start is above -scale and below limit, so narrowing it loses
    // nothing.
    return {qint64(first), qint64(last), qint64(origin + first * s)};
}

// Takes y counted from the top of the image. A sheet stored bottom-up has its top row last, so
// with a height of 512 row 0 is file row 511. y must lie within the height; it is not checked
// here.
const quint8* DemoPainter::sheetRow(qint64 y) const
{
    const qint64 fileRow = m_header.topDown ? y : m_header.height - 1 - y;
    return m_bytes + geo::kPixelOffset + m_header.stride * fileRow;
}

QRgb* DemoPainter::pictureRow(qint64 y) const
{
    return m_bits + m_stride * y;
}

// colors[0] belongs to block cols.first, not to block 0, so callers pass only the visible part of
// a row.
void DemoPainter::drawBlockRow(const QRgb* colors, qint64 top, qint64 scale, const Span& cols)
{
    const qint64 bottom = std::min<qint64>(top + scale, m_visibleHeight);
    for (qint64 y = std::max<qint64>(top, 0); y < bottom; ++y) {
        QRgb* line = pictureRow(y);
        qint64 left = cols.start;
        for (qint64 j = 0; j < cols.last - cols.first; ++j, left += scale) {
            // Leaves what the picture already shows here.
            if (colors[j] == 0)
                continue;
            const qint64 from = std::max<qint64>(left, 0);
            const qint64 to = std::min<qint64>(left + scale, m_visibleWidth);
            std::fill(line + from, line + to, colors[j]);
        }
    }
}

void DemoPainter::CopySprite(qint32 SrcX, qint32 SrcY, qint32 Width, qint32 Height, qint32 DestX,
                             qint32 DestY, qint32 Scale)
{
    // visibleBlocks divides by the scale, so zero must not reach it.
    if (Scale <= 0)
        return;
    const qint64 s = Scale;
    const Span cols =
        visibleBlocks(m_cellX + DestX, s, Width, m_visibleWidth, SrcX, m_header.width);
    const Span rows =
        visibleBlocks(m_cellY + DestY, s, Height, m_visibleHeight, SrcY, m_header.height);
    if (cols.first >= cols.last || rows.first >= rows.last)
        return;

    QRgb* colors = m_rowColors.data();
    for (qint64 i = rows.first; i < rows.last; ++i) {
        // The ranges from visibleBlocks keep both the row and SrcX + cols.first inside the sheet,
        // even when SrcX or SrcY is negative.
        const quint8* source = sheetRow(SrcY + i) + (SrcX + cols.first);
        for (qint64 j = 0; j < cols.last - cols.first; ++j)
            colors[j] = m_colors[source[j]];
        drawBlockRow(colors, rows.start + (i - rows.first) * s, s, cols);
    }
}

void DemoPainter::Portrait(qint32 DestX, qint32 DestY, qint32 Scale)
{
    constexpr int w = geo::kPortraitWidth;
    constexpr int h = geo::kPortraitHeight;
    if (Scale <= 0)
        return;
    const qint64 s = Scale;
    const Span cols = visibleBlocks(m_cellX + DestX, s, w, m_visibleWidth, 0, w);
    const Span rows = visibleBlocks(m_cellY + DestY, s, h, m_visibleHeight, 0, h);
    if (cols.first >= cols.last || rows.first >= rows.last)
        return;

    // The scratch picture starts white on every call: scratch (x, y) is sheet
    // (127 - y, 456 + x), key-coloured pixels and pixels outside the sheet left white.
    std::array<QRgb, w * h> scratch;
    scratch.fill(kDemoWhite);
    constexpr int rightmost = geo::kPortraitBlockX + geo::kPortraitBlockColumns - 1;
    for (int x = 0; x < w; ++x) {
        const int sy = geo::kNewPortraitTopY + x;
        // sy grows with x, so no later column can be inside the sheet again. sx below shrinks as y
        // grows, so there the loop has to go on.
        if (sy >= m_header.height)
            break;
        const quint8* row = sheetRow(sy);
        for (int y = 0; y < h; ++y) {
            const int sx = rightmost - y;
            if (sx >= m_header.width)
                continue;
            if (const QRgb c = m_colors[row[sx]]; c != 0)
                scratch[size_t(w * y + x)] = c;
        }
    }
    // The copy is opaque: no scratch colour is 0.
    for (qint64 i = rows.first; i < rows.last; ++i)
        drawBlockRow(scratch.data() + w * i + cols.first, rows.start + (i - rows.first) * s, s,
                     cols);
}

} // namespace huevane
