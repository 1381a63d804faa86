// SPDX-License-Identifier: MIT
#include "model/demo/demo_composer.h"

#include "model/demo/bgr_rows.h"
#include "model/demo/demo_cells.h"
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

// A count for a message, which may be wider than 64 bits.
Message wideCount(WideInt v)
{
    if (v >= std::numeric_limits<std::int64_t>::min() &&
        v <= std::numeric_limits<std::int64_t>::max())
        return Message::count(std::int64_t(v));
    std::string digits;
    for (; v > 0; v /= 10)
        digits.insert(digits.begin(), char('0' + int(v % 10)));
    return Message::countOfDigits(std::move(digits));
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
                       {Message::count(width), Message::count(height)});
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

// What the last recompose drew from.
struct DemoComposer::LastLive
{
    const PixelRgb* pixels = nullptr;
    PictureSize size;
    bool oldPortraitLayout = false;
    SheetHeader header;
    // The script's commands up to its end, the commands drawn, and its layout
    // settings.
    std::vector<ScriptCommand> commands;
    std::vector<ScriptCommand> drawn;
    std::uint8_t columns = 0;
    std::int32_t xPadding = 0;
    std::int32_t yPadding = 0;
    ColorValue background = 0;
    std::int32_t paletteLimit = 0;
    DemoLayout layout;
    std::vector<std::uint8_t> source;
    std::array<CellColors, kMaxCells> colors{};
    bool apart = false;
};

DemoComposer::DemoComposer() = default;

DemoComposer::~DemoComposer() = default;

DemoResult DemoComposer::runScript(const std::string& path, const SheetDocument& document,
                                   bool oldPortraitLayout)
{
    m_last.reset();
    loadDemoBytes(document);
    const DemoScript script = parseScript(path);
    return composeLoaded(document, script, oldPortraitLayout);
}

DemoResult DemoComposer::compose(const SheetDocument& document, const DemoScript& script,
                                 bool oldPortraitLayout)
{
    m_last.reset();
    loadDemoBytes(document);
    return composeLoaded(document, script, oldPortraitLayout);
}

DemoComposer::DocumentRelease::~DocumentRelease()
{
    composer.m_sheet = SharedBytes();
    composer.m_size = 0;
    composer.m_head.fill(0);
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
                           {wideCount(width), wideCount(height), Message::count(kMaxDemoSide)});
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
                           {Message::count(work), Message::count(kMaxDemoDrawing),
                            Message::count(kCanvasWidth), Message::count(kCanvasHeight)});
    }
}

// The pass of sprite palette p, in the cell whose corner is at (x, y).
void paintPass(DemoPainter& painter, int p, WideInt x, WideInt y,
               const std::vector<ScriptCommand>& drawn, bool oldPortraitLayout)
{
    painter.startPass(p + 1, p + 9, oldPortraitLayout);
    painter.setCell(x, y);
    for (const ScriptCommand& c : drawn) {
        const auto& v = c.values;
        if (c.kind == kCopyCommand)
            painter.drawCopy(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        else
            painter.drawPortrait(v[0], v[1], v[2]);
    }
}

// One pass a palette in use, each in its cell.
void paintPasses(DemoPainter& painter, const DemoLayout& layout, const CellGrid& grid,
                 const std::vector<ScriptCommand>& drawn, bool oldPortraitLayout)
{
    for (int k = 0; k < layout.usedCount; ++k)
        paintPass(painter, layout.usedPalettes[size_t(k)], grid.cellX[size_t(k)],
                  grid.cellY[size_t(k)], drawn, oldPortraitLayout);
}

} // namespace

namespace {

// What the composer draws into: a picture, the rows of a BMP file or those
// of an indexed PNG. False when the surface cannot hold such a picture.
// A picture of the size already is drawn over in its own pixels.
bool makeSurface(Picture& picture, int width, int height)
{
    if (picture.isNull() || picture.width() != width || picture.height() != height ||
        picture.dotsPerMeter() != kDemoDotsPerMeter)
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

// As fillPicture, and each row's padding zero. The rows that show the canvas
// are all alike, and so are those below them: each run is drawn once and
// copied over the rest in large pieces, which the processor writes whole
// lines of without first reading them.
void fillSurface(BmpCanvas& canvas, PictureSize visible, PixelRgb background)
{
    const std::int64_t width = canvas.width();
    const auto fillRows = [&](int top, int bottom, std::int64_t shown) {
        if (top >= bottom)
            return;
        // Rows are stored from the bottom up: row bottom - 1 comes first.
        std::uint8_t* first = canvas.row(bottom - 1);
        fillBgr(first, shown, background);
        fillBgr(first + 3 * shown, width - shown, kDemoWhite);
        std::memset(first + 3 * width, 0, std::size_t(canvas.rowBytes() - 3 * width));
        repeatRow(first, canvas.rowBytes(), bottom - top);
    };
    fillRows(0, std::min(visible.height, canvas.height()), visible.width);
    fillRows(visible.height, canvas.height(), 0);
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

template <class Canvas>
std::optional<DemoLayout> DemoComposer::composeCanvas(const SheetDocument& document,
                                                      const DemoScript& script,
                                                      bool oldPortraitLayout, Canvas& canvas)
{
    m_last.reset();
    canvas.reset(0, 0, kDemoDotsPerMeter);
    loadDemoBytes(document);
    // Nothing of the document is held once the picture is drawn, so that a
    // batch can read its next sheet into the same memory.
    const DocumentRelease release{*this};
    return composeInto(document, script, oldPortraitLayout, canvas);
}

DemoLayout DemoComposer::composeBmp(const SheetDocument& document, const DemoScript& script,
                                    bool oldPortraitLayout, BmpCanvas& canvas)
{
    return *composeCanvas(document, script, oldPortraitLayout, canvas);
}

std::optional<DemoLayout> DemoComposer::composeIndexed(const SheetDocument& document,
                                                       const DemoScript& script,
                                                       bool oldPortraitLayout, IndexCanvas& canvas)
{
    std::optional<DemoLayout> layout = composeCanvas(document, script, oldPortraitLayout, canvas);
    if (!layout)
        canvas.reset(0, 0, kDemoDotsPerMeter);
    else if (!canvas.isNull())
        canvas.renumber();
    return layout;
}

namespace {

// The script's records up to the first that ends the commands.
std::vector<ScriptCommand> scriptCommands(const DemoScript& script)
{
    const auto end = std::find_if(script.commands.begin(), script.commands.end(),
                                  [](const ScriptCommand& c) { return c.kind == kNoCommand; });
    return {script.commands.begin(), end};
}

// Whether script's commands are commands, up to its end.
bool sameCommands(const std::vector<ScriptCommand>& commands, const DemoScript& script)
{
    const std::size_t n = commands.size();
    return std::equal(commands.begin(), commands.end(), script.commands.begin()) &&
           (n == script.commands.size() || script.commands[n].kind == kNoCommand);
}

bool sameHeader(const SheetHeader& a, const SheetHeader& b)
{
    return a.width == b.width && a.height == b.height && a.topDown == b.topDown &&
           a.stride == b.stride;
}

// Cell k's rectangle, cut to the picture.
PictureRect cellRect(const DemoLayout& layout, int k)
{
    const auto cut = [](std::int64_t from, std::int64_t size, int limit) {
        const std::int64_t a = std::clamp<std::int64_t>(from, 0, limit);
        const std::int64_t b = std::clamp<std::int64_t>(from + size, 0, limit);
        return std::pair<int, int>(int(a), int(b - a));
    };
    const auto [x, width] = cut(layout.cellOrigin[size_t(k)], layout.extentX, layout.width);
    const auto [y, height] =
        cut(layout.cellOrigin[size_t(kMaxCells + k)], layout.extentY, layout.height);
    return {x, y, width, height};
}

PictureRect united(const PictureRect& a, const PictureRect& b)
{
    if (a.width == 0 || a.height == 0)
        return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

// Where the picture shows the canvas: the background colour.
void fillCell(Picture& picture, const PictureRect& cell, PictureSize visible, PixelRgb background)
{
    const int width = std::min(cell.x + cell.width, visible.width) - cell.x;
    const int bottom = std::min(cell.y + cell.height, visible.height);
    for (int y = cell.y; y < bottom && width > 0; ++y)
        fillPixels(picture.row(y) + cell.x, width, background);
}

} // namespace

void DemoComposer::keepLastLive(const SheetDocument& document, const DemoScript& script,
                                bool oldPortraitLayout, const DemoResult& shown)
{
    m_last.reset();
    if (shown.picture.isNull() || shown.layout.usedCount == 0)
        return;
    auto last = std::make_unique<LastLive>();
    last->pixels = shown.picture.bits();
    last->size = shown.picture.size();
    last->oldPortraitLayout = oldPortraitLayout;
    last->header = document.header();
    last->commands = scriptCommands(script);
    last->drawn = drawnCommands(script);
    last->columns = script.columns;
    last->xPadding = script.xPadding;
    last->yPadding = script.yPadding;
    last->background = script.backgroundColor;
    last->paletteLimit = script.paletteLimit;
    last->layout = shown.layout;
    last->source = sourceBytes(last->drawn, last->header, m_sheet.data());
    const DemoColors colors = demoColors(m_head.data());
    for (int k = 0; k < shown.layout.usedCount; ++k)
        last->colors[size_t(k)] = cellColors(colors, shown.layout.usedPalettes[size_t(k)]);
    last->apart = cellsKeepApart(script, last->drawn);
    m_last = std::move(last);
}

// The cells whose colours changed drawn again, when nothing else did and the
// cells keep apart; nothing when the picture must be composed whole.
std::optional<PictureRect> DemoComposer::redrawCells(const SheetDocument& document,
                                                     const DemoScript& script,
                                                     bool oldPortraitLayout, DemoResult& shown)
{
    LastLive* last = m_last.get();
    if (last == nullptr || !last->apart || shown.picture.bits() != last->pixels ||
        shown.picture.size() != last->size || oldPortraitLayout != last->oldPortraitLayout ||
        !sameHeader(document.header(), last->header) || script.columns != last->columns ||
        script.xPadding != last->xPadding || script.yPadding != last->yPadding ||
        script.backgroundColor != last->background || script.paletteLimit != last->paletteLimit ||
        !sameCommands(last->commands, script))
        return std::nullopt;
    DemoLayout layout;
    findUsedPalettes(document, script, layout);
    if (layout.usedCount != last->layout.usedCount ||
        layout.usedPalettes != last->layout.usedPalettes ||
        sourceBytes(last->drawn, last->header, m_sheet.data()) != last->source)
        return std::nullopt;

    const DemoLayout& kept = last->layout;
    const PictureSize visible{std::min(kept.width, kCanvasWidth),
                              std::min(kept.height, kCanvasHeight)};
    const DemoColors colors = demoColors(m_head.data());
    DemoPainter painter(shown.picture, visible, m_sheet.data(), last->header, colors);
    PictureRect changed;
    for (int k = 0; k < kept.usedCount; ++k) {
        const int p = kept.usedPalettes[size_t(k)];
        CellColors now = cellColors(colors, p);
        if (now == last->colors[size_t(k)])
            continue;
        last->colors[size_t(k)] = now;
        const PictureRect cell = cellRect(kept, k);
        fillCell(shown.picture, cell, visible, toQRgb(script.backgroundColor));
        paintPass(painter, p, kept.cellOrigin[size_t(k)], kept.cellOrigin[size_t(kMaxCells + k)],
                  last->drawn, oldPortraitLayout);
        changed = united(changed, cell);
    }
    return changed;
}

PictureRect DemoComposer::recompose(const SheetDocument& document, const DemoScript& script,
                                    bool oldPortraitLayout, DemoResult& shown)
{
    loadDemoBytes(document);
    // Nothing of the document is held once the picture is drawn: its next
    // edit then writes its bytes in place.
    const DocumentRelease release{*this};
    if (const std::optional<PictureRect> cells =
            redrawCells(document, script, oldPortraitLayout, shown))
        return *cells;
    m_last.reset();
    const DemoLayout layout = *composeInto(document, script, oldPortraitLayout, shown.picture);
    if (layout.width == 0 || layout.height == 0)
        shown.picture = Picture();
    shown.layout = layout;
    keepLastLive(document, script, oldPortraitLayout, shown);
    return {0, 0, shown.picture.width(), shown.picture.height()};
}

} // namespace huevane
