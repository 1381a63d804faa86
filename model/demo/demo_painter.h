// SPDX-License-Identifier: MIT
#pragma once

// Draws the commands of one pass into the demo picture: Copy blocks of the
// recoloured demo copy of the sheet, and the portrait turned upright. Sheet
// pixels are read straight from the demo copy's bytes as the palette-bank
// rewrite of the pass would leave them (the pass's palette nibble over the
// byte's colour index), their colour being the entry of the demo colour table
// that the byte selects; no byte is rewritten and no picture decoded. Only the
// part of the picture that shows the canvas is touched (at most 2,048 × 4,096
// from the top-left corner), so the work of a command is bounded by the sheet
// and that part whatever its values.

#include "model/io/bmp_canvas.h"
#include "model/io/index_canvas.h"
#include "model/io/picture.h"
#include "model/sheet/sheet_format.h"

#include <array>
#include <vector>

namespace huevane {

// Exact arithmetic for positions and sizes: products of two 32-bit values
// plus sums of them never overflow it.
__extension__ typedef __int128 WideInt;

inline constexpr PixelRgb kDemoWhite = 0xFFFFFFFFu;

// Sets n pixels to color.
void fillPixels(PixelRgb* pixels, std::int64_t n, PixelRgb color);

// Colours of the 256 byte values; 0 marks the transparent key.
using DemoColors = std::array<PixelRgb, 256>;

// The sixteen colours of one palette, also as four planes of sixteen bytes
// (blue, green, red, alpha of each colour), the form in which a vector
// shuffle looks up sixteen pixels at once.
struct PaletteColors
{
    std::array<PixelRgb, 16> colors{};
    alignas(16) std::array<std::array<std::uint8_t, 16>, 4> planes{};
};

class DemoPainter
{
public:
    // demoBytes: the demo copy of the document, checked as a sheet by header.
    // visible: the top-left part of picture that shows the canvas.
    DemoPainter(Picture& picture, PictureSize visible, const std::uint8_t* demoBytes,
                const SheetHeader& header, const DemoColors& colors);
    // The same drawing into the rows of a 24-bit BMP file: the bytes that
    // writeBmp would make of the picture drawn.
    DemoPainter(BmpCanvas& canvas, PictureSize visible, const std::uint8_t* demoBytes,
                const SheetHeader& header, const DemoColors& colors);
    // The same drawing into an index canvas: colors are numbers of its table
    // (below 256), white among them.
    DemoPainter(IndexCanvas& canvas, PictureSize visible, const std::uint8_t* demoBytes,
                const SheetHeader& header, const DemoColors& colors);

    // Starts a pass: the demo copy is read in sprite palette spritePalette and
    // its portrait block (new layout, or old when oldPortraitLayout) in
    // portraitPalette, both 1-based as in the palette-bank rewrite.
    void startPass(int spritePalette, int portraitPalette, bool oldPortraitLayout);
    // The top-left corner of the current pass's cell on the canvas.
    void setCell(WideInt x, WideInt y);

    // The Width × Height block at (SrcX, SrcY) of the sheet, each pixel as a
    // Scale × Scale square at (DestX, DestY) of the cell. Key-coloured pixels
    // and pixels outside the sheet are skipped.
    void drawCopy(std::int32_t SrcX, std::int32_t SrcY, std::int32_t Width, std::int32_t Height,
                  std::int32_t DestX, std::int32_t DestY, std::int32_t Scale);
    // The portrait block (x 80..127, y 456..487 of the sheet) turned a quarter
    // turn anticlockwise into an upright 32 × 48 picture, drawn opaquely at
    // (DestX, DestY) of the cell, Scale times enlarged. Its key-coloured
    // pixels, and those outside the sheet, show white.
    void drawPortrait(std::int32_t DestX, std::int32_t DestY, std::int32_t Scale);

    // How many picture pixels drawCopy and Portrait with these values would
    // touch in the current cell: the work they do.
    std::int64_t copyArea(std::int32_t SrcX, std::int32_t SrcY, std::int32_t Width,
                          std::int32_t Height, std::int32_t DestX, std::int32_t DestY,
                          std::int32_t Scale) const;
    std::int64_t portraitArea(std::int32_t DestX, std::int32_t DestY, std::int32_t Scale) const;

private:
    struct Span
    {
        std::int64_t first = 0; // first block index shown
        std::int64_t last = 0;  // one past the last
        std::int64_t start = 0; // picture coordinate where block `first` begins (may be < 0)

        bool empty() const { return first >= last; }
    };
    // The blocks of a command that show: columns and rows.
    struct Blocks
    {
        Span cols;
        Span rows;
        std::int64_t scale = 0;

        bool empty() const { return scale <= 0 || cols.empty() || rows.empty(); }
    };
    Blocks copyBlocks(std::int32_t SrcX, std::int32_t SrcY, std::int32_t Width, std::int32_t Height,
                      std::int32_t DestX, std::int32_t DestY, std::int32_t Scale) const;
    Blocks portraitBlocks(std::int32_t DestX, std::int32_t DestY, std::int32_t Scale) const;
    // The picture pixels that the blocks cover within the visible part.
    std::int64_t area(const Blocks& b) const;
    // The blocks t in [0, count) of size scale from origin that meet [0, limit)
    // and whose source index source + t lies in [0, sourceLimit).
    static Span visibleBlocks(WideInt origin, std::int64_t scale, std::int64_t count, int limit,
                              std::int64_t source, std::int64_t sourceLimit);
    // File offset of the first pixel byte of sheet row y (top-down).
    std::ptrdiff_t rowOffset(std::int64_t y) const;
    // The colours of the n pixel bytes from offset on, as the pass recolours them.
    void readColors(std::ptrdiff_t offset, std::int64_t n, PixelRgb* colors) const;
    // Where the painter draws: rows of pixels of 4 bytes (a Picture's), of 3
    // (blue, green, red: a 24-bit BMP's) or of 1 (an index canvas's).
    struct Target
    {
        std::uint8_t* top = nullptr; // the first byte of row 0
        std::ptrdiff_t rowStep = 0;  // bytes from one row to the row below it
        int pixelBytes = 4;
        PixelRgb white = kDemoWhite; // white as the target holds it
    };

    DemoPainter(Target target, PictureSize visible, const std::uint8_t* demoBytes,
                const SheetHeader& header, const DemoColors& colors);
    std::uint8_t* pictureRow(std::int64_t y) const;
    // Copies n colours over row's pixels from x on, except those that are 0.
    void overlayRow(std::uint8_t* row, std::int64_t x, const PixelRgb* colors,
                    std::int64_t n) const;
    // Draws blocks cols.first .. cols.last - 1 of one block row whose top is at
    // top, block j in colors[j - cols.first]; colour 0 is skipped.
    void drawBlockRow(const PixelRgb* colors, std::int64_t top, std::int64_t scale,
                      const Span& cols);

    Target m_target;
    int m_visibleWidth;
    int m_visibleHeight;
    const std::uint8_t* m_bytes;
    SheetHeader m_header;
    const DemoColors& m_colors;
    std::vector<PixelRgb> m_rowColors; // one source row's colours
    std::vector<PixelRgb> m_expanded;  // one picture row of enlarged blocks
    PaletteColors m_sprite;            // the pass's sprite palette
    PaletteColors m_portrait;          // and its portrait palette
    std::ptrdiff_t m_blockBase = 0;
    WideInt m_cellX = 0;
    WideInt m_cellY = 0;
};

} // namespace huevane
