// SPDX-License-Identifier: MIT
#include "model/demo/demo_composer.h"

#include "model/demo/bgr_rows.h"
#include "model/demo/demo_export.h"
#include "model/demo/demo_painter.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/color_index.h"
#include "model/sheet/sheet_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

namespace huevane {

namespace {

int channelSum(ColorValue c)
{
    return redOf(c) + greenOf(c) + blueOf(c);
}

// A number for a message; beyond 64 bits the digits are grouped by hand.
std::string wideText(WideInt v)
{
    if (v >= std::numeric_limits<std::int64_t>::min() &&
        v <= std::numeric_limits<std::int64_t>::max())
        return groupedNumber(std::int64_t(v));
    std::string text;
    for (int n = 0; v > 0; ++n, v /= 10) {
        if (n > 0 && n % 3 == 0)
            text.insert(text.begin(), ',');
        text.insert(text.begin(), char('0' + int(v % 10)));
    }
    return text;
}

std::int64_t saturated(WideInt v)
{
    return std::int64_t(std::clamp<WideInt>(v, std::numeric_limits<std::int64_t>::min(),
                                            std::numeric_limits<std::int64_t>::max()));
}

struct Extents
{
    WideInt x = 0;
    WideInt y = 0;
};

// The right and bottom edges of everything one cell's commands draw, from the
// cell's top-left corner: what the first pass measures, found without drawing.
Extents commandExtents(const DemoScript& script)
{
    Extents e;
    for (const ScriptCommand& c : script.commands) {
        const auto& v = c.values;
        if (c.kind == kNoCommand)
            break;
        if (c.kind == kCopyCommand) {
            e.x = std::max(e.x, WideInt(v[4]) + WideInt(v[2]) * v[6]);
            e.y = std::max(e.y, WideInt(v[5]) + WideInt(v[3]) * v[6]);
        } else if (c.kind == kPortraitCommand) {
            e.x = std::max(e.x, WideInt(v[0]) + WideInt(geo::kPortraitWidth) * v[2]);
            e.y = std::max(e.y, WideInt(v[1]) + WideInt(geo::kPortraitHeight) * v[2]);
        }
    }
    return e;
}

// The commands that a pass draws, in file order. Of identical commands only
// the last is kept: it draws the same pixels in the same colours again, so
// nothing the earlier ones draw can show.
std::vector<ScriptCommand> drawnCommands(const DemoScript& script)
{
    const CommandRecords& table = script.commands;
    const auto end = std::find_if(table.begin(), table.end(),
                                  [](const ScriptCommand& c) { return c.kind == kNoCommand; });
    std::vector<ScriptCommand> drawn;
    std::set<std::array<std::int32_t, 1 + kCommandValueCount>> later;
    for (auto it = end; it != table.begin();) {
        ScriptCommand c = *--it;
        if (c.kind == kPortraitCommand)
            std::fill(c.values.begin() + 3, c.values.end(), 0); // it reads three values
        else if (c.kind != kCopyCommand)
            continue;
        std::array<std::int32_t, 1 + kCommandValueCount> key{c.kind};
        std::copy(c.values.begin(), c.values.end(), key.begin() + 1);
        if (later.insert(key).second)
            drawn.push_back(c);
    }
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

// The cells' origins for a script whose cell content is extents, and the
// size of a picture of usedCount cells (1..8). columns must not be 0.
struct CellGrid
{
    std::array<WideInt, kMaxCells> cellX{};
    std::array<WideInt, kMaxCells> cellY{};
    WideInt width = 0;
    WideInt height = 0;
};

CellGrid cellGrid(const DemoScript& script, const Extents& extents, int usedCount)
{
    CellGrid grid;
    const int columns = script.columns;
    const WideInt pitchX = extents.x + script.xPadding;
    const WideInt pitchY = extents.y + script.yPadding;
    for (int k = 0; k < kMaxCells; ++k) {
        grid.cellX[size_t(k)] = (k % columns) * pitchX;
        grid.cellY[size_t(k)] = (k / columns) * pitchY;
    }
    grid.width = pitchX * std::min(columns, usedCount) - script.xPadding;
    grid.height = grid.cellY[size_t(usedCount - 1)] + extents.y;
    return grid;
}

[[noreturn]] void noMemoryForPicture(int width, int height)
{
    throw HuevaneError(HUEVANE_MESSAGE("Demos", "Not enough memory for a demo picture of %1 × "
                                                "%2 pixels."),
                       {groupedNumber(width), groupedNumber(height)});
}

Picture newPicture(int width, int height)
{
    try {
        return Picture(width, height, kDemoDotsPerMeter);
    } catch (const std::bad_alloc&) {
        noMemoryForPicture(width, height);
    }
}

// The canvas colour where the picture shows the canvas, white beyond it.
void fillPicture(Picture& picture, PictureSize visible, PixelRgb background)
{
    if (visible == picture.size()) {
        fillPixels(picture.bits(), picture.pixelCount(), background);
        return;
    }
    fillPixels(picture.bits(), picture.pixelCount(), kDemoWhite);
    for (int y = 0; y < visible.height; ++y)
        fillPixels(picture.row(y), visible.width, background);
}

} // namespace

namespace {

// Asks for the sheet bytes that the first pass will read, so that they are on
// their way into the cache while the layout is made and the background filled.
void prefetchSources(const SharedBytes& sheet, const SheetHeader& header, const DemoScript& script)
{
    constexpr int kLine = 64;
    int budget = 4096; // lines
    const std::uint8_t* bytes = sheet.data();
    const auto rows = [&](std::int64_t x0, std::int64_t y0, std::int64_t w, std::int64_t h) {
        const std::int64_t left = std::clamp<std::int64_t>(x0, 0, header.width);
        const std::int64_t right = std::clamp<std::int64_t>(x0 + w, 0, header.width);
        const std::int64_t top = std::clamp<std::int64_t>(y0, 0, header.height);
        const std::int64_t bottom = std::clamp<std::int64_t>(y0 + h, 0, header.height);
        for (std::int64_t y = top; y < bottom && budget > 0; ++y) {
            const std::int64_t fileRow = header.topDown ? y : header.height - 1 - y;
            const std::uint8_t* row = bytes + geo::kPixelOffset + header.stride * fileRow;
            for (std::int64_t x = left; x < right && budget > 0; x += kLine, --budget)
                __builtin_prefetch(row + x);
        }
    };
    for (const ScriptCommand& c : script.commands) {
        if (c.kind == kNoCommand || budget <= 0)
            break;
        if (c.kind == kCopyCommand)
            rows(c.values[0], c.values[1], c.values[2], c.values[3]);
        else if (c.kind == kPortraitCommand)
            rows(geo::kPortraitBlockX, geo::kNewPortraitTopY, geo::kPortraitBlockColumns,
                 geo::kBandRows);
    }
}

} // namespace

DemoComposer::DemoComposer() = default;

DemoComposer::~DemoComposer() = default;

DemoResult DemoComposer::runScript(const std::string& path, const SheetDocument& document,
                                   bool oldPortraitLayout)
{
    loadDemoBytes(document);
    const DemoScript script = parseScript(path);
    return composeLoaded(document, script, oldPortraitLayout);
}

DemoResult DemoComposer::compose(const SheetDocument& document, const DemoScript& script,
                                 bool oldPortraitLayout)
{
    loadDemoBytes(document);
    return composeLoaded(document, script, oldPortraitLayout);
}

Bytes DemoComposer::demoBytes() const
{
    Bytes demo(m_sheet.data(), m_sheet.data() + m_sheet.size());
    std::memcpy(demo.data(), m_head.data(), size_t(std::min(m_size, geo::kPixelOffset)));
    return demo;
}

// demoBytes := the document; then colour 0 of each palette that is black
// becomes the key in the copy's table, its reserved byte kept.
void DemoComposer::loadDemoBytes(const SheetDocument& document)
{
    // Only the headers and the colour table are copied: the key changes nothing
    // else, and the passes read the pixel bytes, all of them the document's,
    // straight from it.
    m_sheet = document.sharedBytes();
    m_size = std::ptrdiff_t(m_sheet.size());
    m_head.fill(0);
    if (m_size > 0) // a document not open has no bytes to point at
        std::memcpy(m_head.data(), m_sheet.data(), size_t(std::min(m_size, geo::kPixelOffset)));
    for (int i = 0; i < geo::kPaletteCount; ++i) {
        const int entry = geo::kPaletteSize * i;
        const std::ptrdiff_t at = geo::colorEntryOffset(entry);
        if (channelSum(document.color(entry)) == 0 && at + 3 <= m_size)
            setEntryColor(m_head.data() + at, transparentKey);
    }
}

std::int64_t largestDemoPixelCount(const DemoScript& script)
{
    // A sheet without a palette in use gives the whole canvas.
    std::int64_t largest = std::int64_t(kCanvasWidth) * kCanvasHeight;
    const int cells = std::clamp(script.paletteLimit, 0, kMaxCells);
    if (cells > 0 && script.columns > 0) {
        // Fewer cells never give a larger picture: the sizes grow with the cells.
        const CellGrid grid = cellGrid(script, commandExtents(script), cells);
        const auto side = [](WideInt v) {
            return std::int64_t(std::clamp<WideInt>(v, 0, kMaxDemoSide));
        };
        largest = std::max(largest, side(grid.width) * side(grid.height));
    }
    return largest;
}

bool paletteInUse(const SheetDocument& document, int p)
{
    int sum = 0;
    for (int k = 0; k < geo::kPaletteSize; ++k) {
        sum += channelSum(document.color(geo::kPaletteSize * p + k));
        sum += channelSum(document.color(geo::kPaletteSize * (p + kMaxCells) + k));
    }
    return sum > 0;
}

namespace {

// A palette pair is in use when any of its 32 colours is not black; the
// script's limit takes the first of them.
void findUsedPalettes(const SheetDocument& document, const DemoScript& script, DemoLayout& layout)
{
    int found = 0;
    for (int p = 0; p < geo::kSpritePaletteCount; ++p) {
        if (paletteInUse(document, p))
            layout.usedPalettes[size_t(found++)] = std::uint8_t(p);
    }
    layout.usedCount = std::clamp(script.paletteLimit, 0, found);
}

// Where each cell goes and how large the picture is, refused when the
// columns or the size cannot be.
CellGrid layOutCells(const DemoScript& script, const Extents& extents, DemoLayout& layout)
{
    if (script.columns == 0) {
        throw HuevaneError(HUEVANE_MESSAGE("Demos", "The script's \"Col(\" value gives 0 columns "
                                                    "(a multiple of 256 leaves no column), so its "
                                                    "cells cannot be laid out."));
    }
    const CellGrid grid = cellGrid(script, extents, layout.usedCount);
    for (int k = 0; k < kMaxCells; ++k) {
        layout.cellOrigin[size_t(k)] = saturated(grid.cellX[size_t(k)]);
        layout.cellOrigin[size_t(kMaxCells + k)] = saturated(grid.cellY[size_t(k)]);
    }
    const WideInt width = grid.width;
    const WideInt height = grid.height;
    if (width > kMaxDemoSide || height > kMaxDemoSide) {
        throw HuevaneError(HUEVANE_MESSAGE("Demos", "The demo picture would be %1 × %2 pixels, "
                                                    "more than the %3 it may have on either "
                                                    "side."),
                           {wideText(width), wideText(height), groupedNumber(kMaxDemoSide)});
    }
    layout.width = int(std::max<WideInt>(width, 0));
    layout.height = int(std::max<WideInt>(height, 0));
    layout.laidOut = true;
    return grid;
}

// The colours the passes draw with: the copy's table, the key transparent.
DemoColors demoColors(const std::uint8_t* head)
{
    DemoColors colors;
    for (int b = 0; b < geo::kColorCount; ++b) {
        const std::uint8_t* e = head + geo::colorEntryOffset(b);
        const ColorValue c = makeColor(e[2], e[1], e[0]);
        colors[size_t(b)] = c == transparentKey ? 0 : toQRgb(c);
    }
    return colors;
}

// The pixels every pass would draw, counted by a painter without a picture,
// and refused over the limit before any picture is made.
void checkDrawingWork(DemoPainter& measure, const CellGrid& grid, int passes,
                      const std::vector<ScriptCommand>& drawn)
{
    std::int64_t work = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        measure.setCell(grid.cellX[size_t(pass - 1)], grid.cellY[size_t(pass - 1)]);
        for (const ScriptCommand& c : drawn) {
            const auto& v = c.values;
            work += c.kind == kCopyCommand
                        ? measure.copyArea(v[0], v[1], v[2], v[3], v[4], v[5], v[6])
                        : measure.portraitArea(v[0], v[1], v[2]);
        }
    }
    if (work > kMaxDemoDrawing) {
        throw HuevaneError(HUEVANE_MESSAGE("Demos", "The script's commands would draw %1 pixels, "
                                                    "more than the %2 that one demo may draw (64 "
                                                    "times its canvas of %3 × %4)."),
                           {groupedNumber(work), groupedNumber(kMaxDemoDrawing),
                            groupedNumber(kCanvasWidth), groupedNumber(kCanvasHeight)});
    }
}

// One pass a palette in use, each in its cell.
void paintPasses(DemoPainter& painter, const DemoLayout& layout, const CellGrid& grid,
                 const std::vector<ScriptCommand>& drawn, bool oldPortraitLayout)
{
    for (int pass = 1; pass <= layout.usedCount; ++pass) {
        const int p = layout.usedPalettes[size_t(pass - 1)];
        painter.startPass(p + 1, p + 9, oldPortraitLayout);
        painter.setCell(grid.cellX[size_t(pass - 1)], grid.cellY[size_t(pass - 1)]);
        for (const ScriptCommand& c : drawn) {
            const auto& v = c.values;
            if (c.kind == kCopyCommand)
                painter.drawCopy(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
            else
                painter.drawPortrait(v[0], v[1], v[2]);
        }
    }
}

} // namespace

namespace {

// What the composer draws into: a picture, the rows of a BMP file or those
// of an indexed PNG. False when the surface cannot hold such a picture.
bool makeSurface(Picture& picture, int width, int height)
{
    picture = newPicture(width, height);
    return true;
}

// What canvas.reset gives, the canvas null and the message of a picture
// without memory when there is none for its rows.
template <class Canvas> auto resetCanvas(Canvas& canvas, int width, int height)
{
    try {
        return canvas.reset(width, height, kDemoDotsPerMeter);
    } catch (const std::bad_alloc&) {
        canvas.reset(0, 0, kDemoDotsPerMeter);
        noMemoryForPicture(width, height);
    }
}

bool makeSurface(BmpCanvas& canvas, int width, int height)
{
    resetCanvas(canvas, width, height);
    return true;
}

bool makeSurface(IndexCanvas& canvas, int width, int height)
{
    return resetCanvas(canvas, width, height);
}

// The colours the painter draws on the surface: a picture's and a BMP's are
// the colours themselves.
template <class Surface> bool numberColors(Surface&, const DemoLayout&, PixelRgb, DemoColors&)
{
    return true;
}

// An index canvas's are numbers of its table, which gets the background,
// white and the colours of the passes' sprite and portrait palettes; false
// when they are more than it numbers.
bool numberColors(IndexCanvas& canvas, const DemoLayout& layout, PixelRgb background,
                  DemoColors& colors)
{
    ColorIndex index;
    const auto number = [&index](PixelRgb rgb) {
        std::uint8_t i = 0;
        const bool added =
            index.indexPixels(&rgb, 1, &i) && index.count() <= IndexCanvas::kMaxColors;
        return added ? int(i) + 1 : -1;
    };
    number(background);
    number(kDemoWhite);
    DemoColors numbers{};
    for (int pass = 0; pass < layout.usedCount; ++pass) {
        const int p = layout.usedPalettes[size_t(pass)];
        for (const int palette : {p, p + kMaxCells}) {
            for (int k = 0; k < geo::kPaletteSize; ++k) {
                const auto b = size_t(geo::kPaletteSize * palette + k);
                const int n = colors[b] == 0 ? 0 : number(colors[b]);
                if (n < 0)
                    return false;
                numbers[b] = PixelRgb(n);
            }
        }
    }
    std::array<PixelRgb, IndexCanvas::kMaxColors> table;
    for (int i = 0; i < index.count(); ++i)
        table[size_t(i)] = index.color(i);
    canvas.setColors(table.data(), index.count());
    colors = numbers;
    return true;
}

void fillSurface(Picture& picture, PictureSize visible, PixelRgb background)
{
    fillPicture(picture, visible, background);
}

// As fillPicture, in the numbers of the canvas's table.
void fillSurface(IndexCanvas& canvas, PictureSize visible, PixelRgb background)
{
    const auto shade = std::uint8_t(canvas.numberOf(background));
    const auto white = std::uint8_t(canvas.numberOf(kDemoWhite));
    const auto width = std::size_t(canvas.width());
    for (int y = 0; y < canvas.height(); ++y) {
        std::uint8_t* row = canvas.row(y);
        const std::size_t shown = y < visible.height ? std::size_t(visible.width) : 0;
        std::memset(row, shade, shown);
        std::memset(row + shown, white, width - shown);
    }
}

// As fillPicture, and each row's padding zero.
void fillSurface(BmpCanvas& canvas, PictureSize visible, PixelRgb background)
{
    const std::int64_t width = canvas.width();
    for (int y = 0; y < canvas.height(); ++y) {
        std::uint8_t* row = canvas.row(y);
        const std::int64_t shown = y < visible.height ? visible.width : 0;
        fillBgr(row, shown, background);
        fillBgr(row + 3 * shown, width - shown, kDemoWhite);
        std::memset(row + 3 * width, 0, std::size_t(canvas.rowBytes() - 3 * width));
    }
}

} // namespace

// Measures (palettes in use, cells, size, the work) and then paints.
template <class Surface>
std::optional<DemoLayout> DemoComposer::composeInto(const SheetDocument& document,
                                                    const DemoScript& script,
                                                    bool oldPortraitLayout, Surface& surface)
{
    DemoLayout layout;
    findUsedPalettes(document, script, layout);

    const PixelRgb background = toQRgb(script.backgroundColor);
    if (layout.usedCount == 0) {
        // No cell: the picture is the whole canvas.
        DemoColors none{};
        if (!makeSurface(surface, kCanvasWidth, kCanvasHeight) ||
            !numberColors(surface, layout, background, none))
            return std::nullopt;
        fillSurface(surface, {kCanvasWidth, kCanvasHeight}, background);
        layout.width = kCanvasWidth;
        layout.height = kCanvasHeight;
        return layout;
    }

    // The document was checked when it was opened.
    const SheetHeader& header = document.header();
    prefetchSources(m_sheet, header, script);
    const Extents extents = commandExtents(script);
    layout.extentX = saturated(extents.x);
    layout.extentY = saturated(extents.y);
    const CellGrid grid = layOutCells(script, extents, layout);
    if (layout.width == 0 || layout.height == 0)
        return layout;

    const PictureSize visible{std::min(layout.width, kCanvasWidth),
                              std::min(layout.height, kCanvasHeight)};
    DemoColors colors = demoColors(m_head.data());
    const std::uint8_t* sheetBytes = m_sheet.data();
    const std::vector<ScriptCommand> drawn = drawnCommands(script);
    {
        Picture none;
        DemoPainter measure(none, visible, sheetBytes, header, colors);
        checkDrawingWork(measure, grid, layout.usedCount, drawn);
    }

    if (!makeSurface(surface, layout.width, layout.height) ||
        !numberColors(surface, layout, background, colors))
        return std::nullopt;
    fillSurface(surface, visible, background);
    DemoPainter painter(surface, visible, sheetBytes, header, colors);
    paintPasses(painter, layout, grid, drawn, oldPortraitLayout);
    return layout;
}

DemoResult DemoComposer::composeLoaded(const SheetDocument& document, const DemoScript& script,
                                       bool oldPortraitLayout)
{
    DemoResult result;
    result.layout = *composeInto(document, script, oldPortraitLayout, result.picture);
    return result;
}

DemoLayout DemoComposer::composeBmp(const SheetDocument& document, const DemoScript& script,
                                    bool oldPortraitLayout, BmpCanvas& canvas)
{
    canvas.reset(0, 0, kDemoDotsPerMeter);
    loadDemoBytes(document);
    return *composeInto(document, script, oldPortraitLayout, canvas);
}

std::optional<DemoLayout> DemoComposer::composeIndexed(const SheetDocument& document,
                                                       const DemoScript& script,
                                                       bool oldPortraitLayout, IndexCanvas& canvas)
{
    canvas.reset(0, 0, kDemoDotsPerMeter);
    loadDemoBytes(document);
    std::optional<DemoLayout> layout = composeInto(document, script, oldPortraitLayout, canvas);
    if (!layout)
        canvas.reset(0, 0, kDemoDotsPerMeter);
    else if (!canvas.isNull())
        canvas.renumber();
    return layout;
}

} // namespace huevane
