// SPDX-License-Identifier: MIT
#pragma once

// The demo composer: the character once for every sprite palette in use, each
// copy in a cell of its own, the cells in rows of columns. It works on a
// private copy of the document (demoBytes), never on the document itself:
// colour 0 of every palette that is black becomes the transparent key, and
// each pass sees the copy recoloured by the palette-bank rewrite with its
// palettes and replays the script's commands into the next cell. The layout
// comes from the extents of one cell's commands. The picture is cut to W × H,
// white where it reaches beyond the 2,048 × 4,096 canvas.

#include "model/demo/demo_script.h"
#include "model/io/bmp_canvas.h"
#include "model/io/index_canvas.h"
#include "model/io/picture.h"
#include "model/sheet/geometry.h"

#include "model/io/shared_bytes.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace huevane {

inline constexpr int kCanvasWidth = 2048;
inline constexpr int kCanvasHeight = 4096;
// No demo picture may be larger on either side.
inline constexpr int kMaxDemoSide = 16384;
// No demo may draw more picture pixels, counted over all its commands and
// cells: 64 times the canvas, far more than any picture of sprites needs, so
// that no script can keep a run busy for long.
inline constexpr std::int64_t kMaxDemoDrawing = std::int64_t(64) * kCanvasWidth * kCanvasHeight;
inline constexpr int kMaxCells = geo::kSpritePaletteCount;
// Red 30, green 11, blue 176: pixels of this colour are not drawn.
inline constexpr ColorValue transparentKey = 0xB00B1E;

struct DemoLayout
{
    // The sprite palettes (0..7) that get a cell, ascending; the first
    // usedCount entries count.
    std::array<std::uint8_t, kMaxCells> usedPalettes{};
    int usedCount = 0;
    // False when no cell is drawn (no palette in use, or a limit of 0): the
    // picture is then the whole canvas, and the window keeps its sizes.
    bool laidOut = false;
    // One cell's content, measured from the cell's top-left corner.
    std::int64_t extentX = 0;
    std::int64_t extentY = 0;
    // Entries 0..7: x of the top-left corners of cells 0..7; 8..15: their y.
    std::array<std::int64_t, 2 * kMaxCells> cellOrigin{};
    // The picture's size, W × H.
    int width = 0;
    int height = 0;
};

struct DemoResult
{
    // width × height of the layout (a null picture when one of them is 0).
    Picture picture;
    DemoLayout layout;
};

// A rectangle of a demo picture, in its pixels.
struct PictureRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureRect&) const = default;
};

class SheetDocument;

// The most pixels a demo picture of script can have, whatever the sheet:
// what a run may need memory for.
std::int64_t largestDemoPixelCount(const DemoScript& script);

// Whether the composer gives sprite palette p (0..7) a cell: any of its 16
// colours or of its portrait partner p + 8 is not black.
bool paletteInUse(const SheetDocument& document, int p);

class DemoComposer
{
public:
    DemoComposer();
    ~DemoComposer();
    DemoComposer(const DemoComposer&) = delete;
    DemoComposer& operator=(const DemoComposer&) = delete;

    // One script run: the demo copy of the document, the parse of the script
    // file at path, the composition. The document's colour table decides the
    // key colours and the palettes in use; it need not be open (no palette is
    // then in use). Throws HuevaneError (nothing parsed or drawn is then kept).
    DemoResult runScript(const std::string& path, const SheetDocument& document,
                         bool oldPortraitLayout);

    // The same with a parsed script.
    DemoResult compose(const SheetDocument& document, const DemoScript& script,
                       bool oldPortraitLayout);

    // The same drawn straight into canvas as a 24-bit BMP file: the bytes
    // that writeBmp makes of compose's picture, without the picture. The
    // canvas is null when the picture would be. It keeps no hold on the
    // document's bytes (demoBytes is then empty).
    DemoLayout composeBmp(const SheetDocument& document, const DemoScript& script,
                          bool oldPortraitLayout, BmpCanvas& canvas);

    // The same drawn straight into canvas as an indexed PNG's rows, then
    // renumbered: what writePng makes of compose's picture, without the
    // picture. The canvas is null when the picture would be. Nothing, and
    // the canvas null, when writePng would write the picture otherwise (more
    // colours than the canvas numbers, too large to compress whole): the
    // picture must then be composed.
    std::optional<DemoLayout> composeIndexed(const SheetDocument& document,
                                             const DemoScript& script, bool oldPortraitLayout,
                                             IndexCanvas& canvas);

    // The live demo's composition: what compose gives, made in shown, which
    // holds what this composer's last recompose made, unchanged since, or
    // anything else. When the script, the sheet's pixels and the layout are
    // those of the last recompose, only the cells whose palettes changed are
    // drawn again, into the same pixels (all of them where the cells do not
    // keep apart); otherwise the whole picture is composed, into shown's
    // pixels when it has the size. Answers the part of the picture that
    // changed (all of it when composed whole). Keeps no hold on the
    // document (demoBytes is then empty). Throws as compose does, shown then
    // left as it was.
    PictureRect recompose(const SheetDocument& document, const DemoScript& script,
                          bool oldPortraitLayout, DemoResult& shown);

    // The demo copy of the document as the last run made it: the document's
    // bytes with the key colours in its table. Each pass reads its pixel bytes
    // as the palette-bank rewrite for the pass would leave them.
    Bytes demoBytes() const;

private:
    void loadDemoBytes(const SheetDocument& document);
    DemoResult composeLoaded(const SheetDocument& document, const DemoScript& script,
                             bool oldPortraitLayout);
    // composeBmp's and composeIndexed's run, which keeps no hold on the document.
    template <class Canvas>
    std::optional<DemoLayout> composeCanvas(const SheetDocument& document, const DemoScript& script,
                                            bool oldPortraitLayout, Canvas& canvas);
    template <class Surface>
    std::optional<DemoLayout> composeInto(const SheetDocument& document, const DemoScript& script,
                                          bool oldPortraitLayout, Surface& surface);

    struct LastLive;
    std::optional<PictureRect> redrawCells(const SheetDocument& document, const DemoScript& script,
                                           bool oldPortraitLayout, DemoResult& shown);
    void keepLastLive(const SheetDocument& document, const DemoScript& script,
                      bool oldPortraitLayout, const DemoResult& shown);

    // Lets go of the document of the last run when it leaves its scope.
    struct DocumentRelease
    {
        DemoComposer& composer;
        ~DocumentRelease();
    };

    // What the last recompose drew from, null while it cannot be drawn again
    // in part (after any other run).
    std::unique_ptr<LastLive> m_last;
    // The document of the last run, and in m_head its headers and colour table
    // with the key colours: together they are demoBytes.
    SharedBytes m_sheet;
    std::array<std::uint8_t, geo::kPixelOffset> m_head{};
    std::ptrdiff_t m_size = 0;
};

} // namespace huevane
