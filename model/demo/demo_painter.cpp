// SPDX-License-Identifier: MIT
#include "model/demo/demo_painter.h"

#include "model/demo/bgr_rows.h"
#include "model/demo/index_rows.h"
#include "model/demo/masked_pixels.h"
#include "model/io/byte_shuffle.h"
#include "model/sheet/geometry.h"
#include "model/sheet/palette_bank.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace huevane {

namespace {

// Division rounding down and up, for a positive divisor.
WideInt floorDiv(WideInt a, WideInt b)
{
    // C++ division rounds towards zero, so only a negative remainder needs the step down: -5 / 2
    // gives -2 with remainder -1, and the result is -3.
    WideInt q = a / b;
    if (a % b < 0)
        --q;
    return q;
}

WideInt ceilDiv(WideInt a, WideInt b)
{
    // Rounding down the negated value rounds the value itself up: for 5 and 2, floorDiv(-5, 2) is
    // -3, so the answer is 3.
    return -floorDiv(-a, b);
}

// Bytes from the first byte of the portrait block to just past its last one. The last row counts
// only its own columns, not a whole stride, so bytes to the right of that row are already outside
// the block.
constexpr std::ptrdiff_t kBlockSpan =
    geo::kRowStride * (geo::kPortraitBlockRows - 1) + geo::kPortraitBlockColumns;

} // namespace

namespace {

// Four pixels at a time, as one vector of the compiler's vector extension.
typedef std::uint32_t FourPixels __attribute__((vector_size(16)));

FourPixels loadFour(const PixelRgb* p)
{
    FourPixels v;
    // Copied rather than read through a cast pointer, because p need not be aligned to 16 bytes.
    std::memcpy(&v, p, sizeof v);
    return v;
}

void storeFour(PixelRgb* p, FourPixels v)
{
    std::memcpy(p, &v, sizeof v);
}

// Copies the colours of source over target except where source is 0.
void overlayPixels(PixelRgb* target, const PixelRgb* source, std::int64_t n)
{
    // The masked version draws all n pixels, so no tail is left for the loops below.
    if (hasMaskedByteStores()) {
        overlayMasked(target, source, n);
        return;
    }
    std::int64_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const FourPixels s = loadFour(source + x);
        // The comparison sets all bits of a lane where source is 0 and clears the others. The OR
        // below then takes the old target pixel in such a lane, where s adds nothing, and the
        // source pixel elsewhere.
        const FourPixels keep = FourPixels(s == 0);
        storeFour(target + x, s | (loadFour(target + x) & keep));
    }
    for (; x < n; ++x)
        target[x] = source[x] != 0 ? source[x] : target[x];
}

// target[x] = source[x / 2] for x < 2 × n, except where source is 0: the
// blocks of a sprite row at double size, drawn without widening them first.
void overlayDoubled(PixelRgb* target, const PixelRgb* source, std::int64_t n)
{
    if (hasMaskedByteStores()) {
        overlayDoubledMasked(target, source, n);
        return;
    }
    // j counts source pixels, so the matching target position is 2 * j. Without SSE2 the loop at
    // the end does the whole row.
    std::int64_t j = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; j + 4 <= n; j += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + j));
        auto* t = reinterpret_cast<__m128i*>(target + 2 * j);
        // Unpacking s with itself repeats each pixel: a b c d becomes a a b b, then c c d d. Four
        // source pixels thus cover eight target pixels in two stores.
        for (const __m128i pair : {_mm_unpacklo_epi32(s, s), _mm_unpackhi_epi32(s, s)}) {
            const __m128i keep = _mm_cmpeq_epi32(pair, zero);
            _mm_storeu_si128(t, _mm_or_si128(pair, _mm_and_si128(_mm_loadu_si128(t), keep)));
            ++t;
        }
    }
#endif
    for (; j < n; ++j) {
        if (source[j] != 0)
            target[2 * j] = target[2 * j + 1] = source[j];
    }
}

} // namespace

namespace {

// The palette of the byte values nibble .. nibble + 15.
PaletteColors paletteColors(const DemoColors& all, std::uint8_t nibble)
{
    PaletteColors p;
    for (std::size_t k = 0; k < 16; ++k) {
        p.colors[k] = all[nibble + k];
        // Splits the colours by byte for lookUpShuffled: plane c gathers byte c of all sixteen,
        // lowest first. A colour 0x123456 puts 0x56 in plane 0, 0x34 in plane 1, 0x12 in plane 2
        // and 0 in plane 3.
        for (std::size_t c = 0; c < 4; ++c)
            p.planes[c][k] = std::uint8_t(p.colors[k] >> (8 * c));
    }
    return p;
}

// out[i] = the colour of the low nibble of bytes[i], one at a time.
void lookUpEach(const std::uint8_t* bytes, std::int64_t n, const PaletteColors& p, PixelRgb* out)
{
    // The byte's high nibble is ignored. The caller has chosen the palette from the byte's
    // position, which is how a pass sees the sheet recoloured without any byte being rewritten.
    for (std::int64_t i = 0; i < n; ++i)
        out[i] = p.colors[bytes[i] & 0x0F];
}

#if defined(__x86_64__) || defined(__i386__)
// The same sixteen pixels at a time: each plane is a table of sixteen bytes
// that one shuffle looks the sixteen nibbles up in, and the four planes are
// interleaved back into pixels.
__attribute__((target("ssse3"))) void lookUpShuffled(const std::uint8_t* bytes, std::int64_t n,
                                                     const PaletteColors& p, PixelRgb* out)
{
    const auto plane = [&p](std::size_t c) {
        // This load requires the planes to be aligned to 16 bytes.
        return _mm_load_si128(reinterpret_cast<const __m128i*>(p.planes[c].data()));
    };
    const __m128i blue = plane(0), green = plane(1), red = plane(2), alpha = plane(3);
    const __m128i low = _mm_set1_epi8(0x0F);
    std::int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        // The mask is needed for more than the palette: the shuffle gives 0 for an index byte
        // whose top bit is set, so an unmasked byte of 0x80 or more would lose its colour.
        const __m128i index =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)), low);
        const __m128i b = _mm_shuffle_epi8(blue, index);
        const __m128i g = _mm_shuffle_epi8(green, index);
        const __m128i r = _mm_shuffle_epi8(red, index);
        const __m128i a = _mm_shuffle_epi8(alpha, index);
        // First blue pairs with green and red with alpha, byte by byte; the 16-bit unpacks below
        // then join the pairs, so each pixel lies in memory as blue, green, red, alpha.
        const __m128i bgLow = _mm_unpacklo_epi8(b, g), bgHigh = _mm_unpackhi_epi8(b, g);
        const __m128i raLow = _mm_unpacklo_epi8(r, a), raHigh = _mm_unpackhi_epi8(r, a);
        auto* to = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(to, _mm_unpacklo_epi16(bgLow, raLow));
        _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(bgLow, raLow));
        _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
        _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
    }
    // The last n % 16 pixels, since a full load would read past the end of bytes.
    lookUpEach(bytes + i, n - i, p, out + i);
}

#endif

// out[i] = the colour in p of the low nibble of bytes[i], for i < n.
void lookUp(const std::uint8_t* bytes, std::int64_t n, const PaletteColors& p, PixelRgb* out)
{
    // The choice is made at run time. lookUpShuffled uses SSSE3 instructions, so it may be called
    // only after hasByteShuffle has said yes.
    if (hasMaskedByteStores()) {
        lookUpMasked(bytes, n, p.colors.data(), out);
        return;
    }
#if defined(__x86_64__) || defined(__i386__)
    if (hasByteShuffle()) {
        lookUpShuffled(bytes, n, p, out);
        return;
    }
#endif
    lookUpEach(bytes, n, p, out);
}

} // namespace

void fillPixels(PixelRgb* pixels, std::int64_t n, PixelRgb color)
{
    if (hasMaskedByteStores()) {
        fillMasked(pixels, n, color);
        return;
    }
    const FourPixels four = {color, color, color, color};
    std::int64_t x = 0;
    for (; x + 4 <= n; x += 4)
        storeFour(pixels + x, four);
    for (; x < n; ++x)
        pixels[x] = color;
}

// A picture's rows lie top down without padding, four bytes a pixel, so the step between rows is
// width × 4 bytes.
DemoPainter::DemoPainter(Picture& picture, PictureSize visible, const std::uint8_t* demoBytes,
                         const SheetHeader& header, const DemoColors& colors)
    : DemoPainter(Target{reinterpret_cast<std::uint8_t*>(picture.bits()),
                         std::ptrdiff_t(picture.width()) * std::ptrdiff_t(sizeof(PixelRgb)),
                         int(sizeof(PixelRgb))},
                  visible, demoBytes, header, colors)
{}

// The canvas's rows are stored from the bottom up: row 0 is the last.
DemoPainter::DemoPainter(BmpCanvas& canvas, PictureSize visible, const std::uint8_t* demoBytes,
                         const SheetHeader& header, const DemoColors& colors)
    : DemoPainter(Target{canvas.isNull() ? nullptr : canvas.row(0), -canvas.rowBytes(), 3}, visible,
                  demoBytes, header, colors)
{}

// One byte a pixel: white is here the canvas's number for it, not a colour. The max turns a
// negative answer into 0 before the conversion to PixelRgb.
DemoPainter::DemoPainter(IndexCanvas& canvas, PictureSize visible, const std::uint8_t* demoBytes,
                         const SheetHeader& header, const DemoColors& colors)
    : DemoPainter(Target{canvas.isNull() ? nullptr : canvas.row(0), canvas.rowBytes(), 1,
                         PixelRgb(std::max(canvas.numberOf(kDemoWhite), 0))},
                  visible, demoBytes, header, colors)
{}

// The other constructors end here. Both row buffers are sized once and reused by every draw:
// m_rowColors holds one sheet row, m_expanded one visible picture row, and the clipping in
// visibleBlocks and drawBlockRow keeps within them. The target and the sheet bytes are held by
// pointer and must outlive the painter.
DemoPainter::DemoPainter(Target target, PictureSize visible, const std::uint8_t* demoBytes,
                         const SheetHeader& header, const DemoColors& colors)
    : m_target(target), m_visibleWidth(visible.width), m_visibleHeight(visible.height),
      m_bytes(demoBytes), m_header(header), m_colors(colors), m_rowColors(size_t(header.width)),
      m_expanded(size_t(visible.width))
{}

// Must run before the first draw of a pass: readColors takes both palettes and the place of the
// portrait block from here. The area methods do not need it.
void DemoPainter::startPass(int spritePalette, int portraitPalette, bool oldPortraitLayout)
{
    m_sprite = paletteColors(m_colors, paletteNibble(spritePalette));
    m_portrait = paletteColors(m_colors, paletteNibble(portraitPalette));
    m_blockBase = geo::portraitBase(oldPortraitLayout);
}

// The destinations of all later draw and area calls count from this corner, so it must be set
// before either.
void DemoPainter::setCell(WideInt x, WideInt y)
{
    m_cellX = x;
    m_cellY = y;
}

// Finds the blocks first .. last - 1 that lie in the source and touch the picture's 0 .. limit -
// 1, and where the first one starts. With origin -5, scale 2, count 10, limit 8 and ample source,
// first is floorDiv(5, 2) = 2, last is ceilDiv(13, 2) = 7, and start is -5 + 2 × 2 = -1. The edge
// blocks may still stick out; drawBlockRow cuts them.
DemoPainter::Span DemoPainter::visibleBlocks(WideInt origin, std::int64_t scale, std::int64_t count,
                                             int limit, std::int64_t source,
                                             std::int64_t sourceLimit)
{
    const WideInt s = scale;
    const WideInt first = std::max<WideInt>({0, -WideInt(source), floorDiv(-origin, s)});
    const WideInt last =
        std::min<WideInt>({count, WideInt(sourceLimit) - source, ceilDiv(limit - origin, s)});
    // Also catches a count of 0 or less and a source range wholly outside the sheet.
    if (first >= last)
        return {};
    // Narrowing loses nothing: a visible first block starts above -scale and below limit, however
    // far away origin is.
    return {std::int64_t(first), std::int64_t(last), std::int64_t(origin + first * s)};
}

std::ptrdiff_t DemoPainter::rowOffset(std::int64_t y) const
{
    // A sheet stored bottom up has its top row last: with height 256, y 0 is file row 255. y must
    // lie in the sheet, as nothing is checked here.
    const std::int64_t fileRow = m_header.topDown ? y : m_header.height - 1 - y;
    return geo::kPixelOffset + m_header.stride * fileRow;
}

// The bytes in runs: before the portrait block, in one of its rows, between
// its rows, after it; each run in one palette.
void DemoPainter::readColors(std::ptrdiff_t offset, std::int64_t n, PixelRgb* colors) const
{
    const std::ptrdiff_t end = offset + n;
    while (offset < end) {
        // The palette is decided by the place in the file, not by sheet coordinates, so d is the
        // distance in bytes from the block's first byte.
        const std::ptrdiff_t d = offset - m_blockBase;
        std::ptrdiff_t runEnd = end;
        const PaletteColors* palette = &m_sprite;
        if (d < 0) {
            runEnd = std::min(end, m_blockBase);
        } else if (d < kBlockSpan) {
            // Block rows are one stride apart: d = kRowStride + 3 is column 3 of the block's
            // second row.
            const std::ptrdiff_t column = d % geo::kRowStride;
            if (column < geo::kPortraitBlockColumns) {
                runEnd = std::min(end, offset + (geo::kPortraitBlockColumns - column));
                palette = &m_portrait;
            } else {
                // Right of the block: the sprite palette holds up to the start of the next block
                // row.
                runEnd = std::min(end, offset + (geo::kRowStride - column));
            }
        }
        lookUp(m_bytes + offset, runEnd - offset, *palette, colors);
        colors += runEnd - offset;
        offset = runEnd;
    }
}

std::uint8_t* DemoPainter::pictureRow(std::int64_t y) const
{
    // y counts from the top for every target; a canvas stored bottom up has a negative rowStep.
    return m_target.top + m_target.rowStep * y;
}

void DemoPainter::overlayRow(std::uint8_t* row, std::int64_t x, const PixelRgb* colors,
                             std::int64_t n) const
{
    // Source pixels of 0 leave the target as it is in all three forms. x and n must already be cut
    // to the picture.
    if (m_target.pixelBytes == 3)
        overlayBgr(row + 3 * x, colors, n);
    else if (m_target.pixelBytes == 1)
        overlayNumbers(row + x, colors, n);
    else
        overlayPixels(reinterpret_cast<PixelRgb*>(row) + x, colors, n);
}

void DemoPainter::drawBlockRow(const PixelRgb* colors, std::int64_t top, std::int64_t scale,
                               const Span& cols)
{
    // Cuts the blocks to the picture. For five blocks of scale 2 starting at -1, the span -1 .. 9
    // becomes fromX 0 and toX 8 in a picture 8 wide.
    const std::int64_t fromY = std::max<std::int64_t>(top, 0);
    const std::int64_t toY = std::min<std::int64_t>(top + scale, m_visibleHeight);
    const std::int64_t fromX = std::max<std::int64_t>(cols.start, 0);
    const std::int64_t toX =
        std::min<std::int64_t>(cols.start + (cols.last - cols.first) * scale, m_visibleWidth);
    if (fromY >= toY || fromX >= toX)
        return;
    const std::int64_t count = cols.last - cols.first;
    // The short way, past m_expanded: it needs four-byte pixels and no block cut at the left or
    // right, because overlayDoubled always writes both halves of a block. Cuts at the top and
    // bottom are handled by the loop.
    if (scale == 2 && cols.start == fromX && 2 * count == toX - fromX && m_target.pixelBytes == 4) {
        for (std::int64_t y = fromY; y < toY; ++y)
            overlayDoubled(reinterpret_cast<PixelRgb*>(pictureRow(y)) + fromX, colors, count);
        return;
    }
    // One picture row of the blocks, each colour repeated scale times.
    const PixelRgb* row = colors;
    // At scale 1 the colours serve as they are: visibleBlocks starts above -scale, so at 0 or
    // more, and no block can be cut.
    if (scale > 1) {
        PixelRgb* wide = m_expanded.data();
        // 0, or negative when the picture's left edge cuts the first block.
        std::int64_t left = cols.start - fromX;
        const std::int64_t width = toX - fromX;
        // Scale 2 comes here only for targets of three bytes or one, as four-byte pixels have
        // returned above.
        if (left == 0 && count * scale == width && scale == 2) {
            doublePixels(colors, count, wide);
        } else if (left == 0 && count * scale == width) {
            // No block cut by the picture's edges: the plain loop.
            for (std::int64_t j = 0; j < count; ++j, wide += scale)
                std::fill_n(wide, scale, colors[j]);
        } else {
            // Each block is cut to 0 .. width. With left -1, scale 2 and width 8, five blocks fill
            // 0, 1 .. 2, 3 .. 4, 5 .. 6 and 7.
            for (std::int64_t j = 0; j < count; ++j, left += scale) {
                const std::int64_t from = std::max<std::int64_t>(left, 0);
                const std::int64_t to = std::min<std::int64_t>(left + scale, width);
                if (to > from)
                    std::fill_n(wide + from, to - from, colors[j]);
            }
        }
        row = m_expanded.data();
    }
    // The row is widened once and laid down for every visible picture row of the blocks, up to
    // scale times.
    for (std::int64_t y = fromY; y < toY; ++y)
        overlayRow(pictureRow(y), fromX, row, toX - fromX);
}

DemoPainter::Blocks DemoPainter::copyBlocks(std::int32_t SrcX, std::int32_t SrcY,
                                            std::int32_t Width, std::int32_t Height,
                                            std::int32_t DestX, std::int32_t DestY,
                                            std::int32_t Scale) const
{
    // visibleBlocks divides by the scale and needs it positive; a scale of 0 or less draws
    // nothing.
    if (Scale <= 0)
        return {};
    const std::int64_t s = Scale;
    // Blocks outside the sheet are dropped without moving the others: with SrcX -3 the first block
    // is at least 3, read from sheet column 0 and drawn 3 × Scale to the right of the destination.
    return {visibleBlocks(m_cellX + DestX, s, Width, m_visibleWidth, SrcX, m_header.width),
            visibleBlocks(m_cellY + DestY, s, Height, m_visibleHeight, SrcY, m_header.height), s};
}

DemoPainter::Blocks DemoPainter::portraitBlocks(std::int32_t DestX, std::int32_t DestY,
                                                std::int32_t Scale) const
{
    constexpr int w = geo::kPortraitWidth;
    constexpr int h = geo::kPortraitHeight;
    if (Scale <= 0)
        return {};
    const std::int64_t s = Scale;
    // The source is the whole scratch picture of drawPortrait, so only the picture's edges can cut
    // it. Sheet parts that are absent are white there, not left out.
    return {visibleBlocks(m_cellX + DestX, s, w, m_visibleWidth, 0, w),
            visibleBlocks(m_cellY + DestY, s, h, m_visibleHeight, 0, h), s};
}

// Counts the picture pixels a command covers, with the same cuts as drawBlockRow. No colour is
// read, so pixels that a draw would skip as 0 count too. Five columns of scale 2 from -1 in a
// width of 8 count as 8, not 10.
std::int64_t DemoPainter::area(const Blocks& b) const
{
    if (b.empty())
        return 0;
    const auto shown = [&b](const Span& span, int limit) {
        const std::int64_t from = std::max<std::int64_t>(span.start, 0);
        const std::int64_t to =
            std::min<std::int64_t>(span.start + (span.last - span.first) * b.scale, limit);
        return std::max<std::int64_t>(to - from, 0);
    };
    return shown(b.cols, m_visibleWidth) * shown(b.rows, m_visibleHeight);
}

std::int64_t DemoPainter::copyArea(std::int32_t SrcX, std::int32_t SrcY, std::int32_t Width,
                                   std::int32_t Height, std::int32_t DestX, std::int32_t DestY,
                                   std::int32_t Scale) const
{
    return area(copyBlocks(SrcX, SrcY, Width, Height, DestX, DestY, Scale));
}

std::int64_t DemoPainter::portraitArea(std::int32_t DestX, std::int32_t DestY,
                                       std::int32_t Scale) const
{
    return area(portraitBlocks(DestX, DestY, Scale));
}

void DemoPainter::drawCopy(std::int32_t SrcX, std::int32_t SrcY, std::int32_t Width,
                           std::int32_t Height, std::int32_t DestX, std::int32_t DestY,
                           std::int32_t Scale)
{
    const Blocks b = copyBlocks(SrcX, SrcY, Width, Height, DestX, DestY, Scale);
    if (b.empty())
        return;
    PixelRgb* colors = m_rowColors.data();
    // i counts from the command's own first row, so SrcY + i is the sheet row, while the picture
    // position counts from b.rows.first, the block that start belongs to.
    for (std::int64_t i = b.rows.first; i < b.rows.last; ++i) {
        // The clipping keeps SrcX + first at 0 or more and SrcX + last within the sheet's width,
        // so the read stays in one row and fits m_rowColors.
        readColors(rowOffset(SrcY + i) + SrcX + b.cols.first, b.cols.last - b.cols.first, colors);
        drawBlockRow(colors, b.rows.start + (i - b.rows.first) * b.scale, b.scale, b.cols);
    }
}

void DemoPainter::drawPortrait(std::int32_t DestX, std::int32_t DestY, std::int32_t Scale)
{
    constexpr int w = geo::kPortraitWidth;
    constexpr int h = geo::kPortraitHeight;
    const Blocks b = portraitBlocks(DestX, DestY, Scale);
    if (b.empty())
        return;

    // The scratch picture starts white on every call: scratch (x, y) is sheet
    // (127 - y, 456 + x), key-coloured pixels and pixels outside the sheet left white.
    std::array<PixelRgb, w * h> scratch;
    scratch.fill(m_target.white);
    constexpr int rightmost = geo::kPortraitBlockX + geo::kPortraitBlockColumns - 1;
    // The limit is h because the portrait lies turned on the sheet: its sheet columns become
    // scratch rows. A sheet 100 wide gives 20 columns, and one of 80 or less gives none.
    const int columns = std::clamp(m_header.width - geo::kPortraitBlockX, 0, h);
    std::array<PixelRgb, h> block;
    for (int x = 0; x < w; ++x) {
        const int sy = geo::kNewPortraitTopY + x;
        // sy only grows, so the remaining scratch columns are outside the sheet as well and stay
        // white.
        if (sy >= m_header.height)
            break;
        // Sheet x 80 .. 80 + columns - 1 of this row; x 127 - y is scratch row y.
        readColors(rowOffset(sy) + geo::kPortraitBlockX, columns, block.data());
        for (int k = 0; k < columns; ++k) {
            const PixelRgb c = block[size_t(k)];
            // Turns the block: k = 0, sheet x 80, lands in the scratch row 127 - 80 = 47, and k =
            // 47 in row 0. A key pixel becomes white here, since a 0 would let the picture below
            // show through.
            scratch[size_t(w * (rightmost - geo::kPortraitBlockX - k) + x)] =
                c != 0 ? c : m_target.white;
        }
    }
    // The copy is opaque: no scratch colour is 0.
    for (std::int64_t i = b.rows.first; i < b.rows.last; ++i)
        drawBlockRow(scratch.data() + w * i + b.cols.first,
                     b.rows.start + (i - b.rows.first) * b.scale, b.scale, b.cols);
}

} // namespace huevane
