// SPDX-License-Identifier: MIT
#include "tools/sample_sheet.h"

#include "model/palette/color_value.h"
#include "model/sheet/geometry.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace huevane::sample {

namespace {

// The 16 colours of every palette, by role. Each colourway (palettes 0..5, and
// their portrait partners 8..13) gives every role its own colour.
enum Ink : quint8 {
    Clear = 0, // the background: black in every palette
    Line,
    SkinShade,
    Skin,
    SkinLight,
    HairShade,
    Hair,
    HairLight,
    ClothShade,
    Cloth,
    ClothLight,
    ScarfShade,
    Scarf,
    LeatherShade,
    Leather,
    Shine,
};

// Pixel art is written one letter per pixel; a letter's place in this list is
// its colour index ('.' is the background).
constexpr std::string_view kInkLetters = ".#kKqhHytTurRbBw";
static_assert(kInkLetters.size() == 16 && kInkLetters[Line] == '#' && kInkLetters[Shine] == 'w');

quint8 inkOf(char c)
{
    const size_t i = kInkLetters.find(c);
    return i == std::string_view::npos ? quint8(Clear) : quint8(i);
}

using Art = std::vector<std::string_view>;

// A picture of colour indices; 0 is empty.
class Layer
{
public:
    Layer(int width, int height) : m_width(width), m_height(height), m_ink(size_t(width * height))
    {}
    int width() const { return m_width; }
    int height() const { return m_height; }
    quint8 at(int x, int y) const
    {
        return inside(x, y) ? m_ink[size_t(y * m_width + x)] : quint8(Clear);
    }
    void set(int x, int y, quint8 ink)
    {
        if (inside(x, y))
            m_ink[size_t(y * m_width + x)] = ink;
    }

    // Draws art with its top-left corner at x, y, with a one-pixel Line around
    // it (4-neighbours) that covers what lay below, so overlapping parts stay
    // apart.
    void stamp(const Art& art, int x, int y)
    {
        int w = 0;
        for (std::string_view row : art)
            w = std::max(w, int(row.size()));
        Layer part(w + 2, int(art.size()) + 2);
        int r = 0;
        for (std::string_view row : art) {
            for (int c = 0; c < int(row.size()); ++c)
                part.set(1 + c, 1 + r, inkOf(row[size_t(c)]));
            ++r;
        }
        part.outline();
        for (int py = 0; py < part.height(); ++py) {
            for (int px = 0; px < part.width(); ++px) {
                if (part.at(px, py) != Clear)
                    set(x - 1 + px, y - 1 + py, part.at(px, py));
            }
        }
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void outline()
    {
        Layer edge = *this;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (at(x, y) == Clear && (at(x - 1, y) != Clear || at(x + 1, y) != Clear ||
                                          at(x, y - 1) != Clear || at(x, y + 1) != Clear))
                    edge.set(x, y, Line);
            }
        }
        *this = edge;
    }

    int m_width;
    int m_height;
    std::vector<quint8> m_ink;
};

// ---- The adventurer, facing right -------------------------------------------

// clang-format off

const Art kHead = {
    ".....hHHHH....",
    "...hHHHHHHyH..",
    "..hHHHHHHHHyy.",
    ".hHHHHHHHHHHHy",
    ".hHHHHHHHHHHHH",
    "hhHHHHHHHKHHHH",
    "hHHHHHHKKKKHKK",
    "hHHHkKKKKK#KKK",
    "hHHkkKKKKK#KKK",
    "hhHkKKKKKKKKKK",
    ".hhkkKKKKKKKK.",
    "..hhkkKKKKKK..",
    "....kkkkkkk...",
};

const Art kScarfWrap = {
    "rRRRRRRRRRR",
    "rrRRRRRRRRr",
    ".rrrrrrrrr.",
};

// Scarf ends, attached at their top-right corner behind the neck.
const Art kScarfHanging = {
    "RRR",
    "RRr",
    "RRr",
    ".Rr",
    ".rR",
};

const Art kScarfFlutter = {
    "...RRRR",
    ".RRRRrr",
    "RRrr...",
    "Rr.....",
};

const Art kScarfRising = {
    "R......",
    "RR.....",
    "rRRR...",
    ".rrRRRR",
};

const Art kTorso = {
    ".tTTTTTTu.",
    "tTTTTTTTuu",
    "tTTTTTTTTu",
    "tTTTTTTTTu",
    "tTTTTTTTTu",
    "bBBBBBwBBB",
    "tTTTTTTTTu",
    "ttTTTTTTTT",
};

const Art kArmDown = {
    "tT.",
    "tTu",
    "tTu",
    "tTu",
    "kK.",
    "kK.",
};

const Art kArmForward = {
    "tT...",
    "tTu..",
    ".tTu.",
    "..kKK",
    "..kK.",
};

const Art kArmBack = {
    "...tT",
    "..tTu",
    ".tTu.",
    "kKK..",
    ".kK..",
};

const Art kArmUp = {
    "..kK",
    "..kK",
    ".tTu",
    "tTu.",
    "tT..",
};

const Art kLegStraight = {
    "tTT.",
    "tTT.",
    "tTu.",
    "bBB.",
    "bBBB",
    "bbbb",
};

const Art kLegForward = {
    "tTT..",
    ".tTT.",
    ".tTu.",
    ".bBB.",
    ".bBBB",
    ".bbbb",
};

const Art kLegBack = {
    "..tTT",
    ".tTT.",
    ".tTu.",
    "bBB..",
    "bBBB.",
    "bbbb.",
};

const Art kLegLifted = {
    "tTT..",
    "tTTT.",
    ".tTu.",
    ".bBBB",
    ".bbbb",
};

// clang-format on

struct Pose
{
    int bob = 0; // whole figure up (negative) or down
    bool blink = false;
    const Art* scarf = &kScarfHanging;
    const Art* farArm = &kArmDown;
    const Art* nearArm = &kArmDown;
    const Art* farLeg = &kLegStraight;
    const Art* nearLeg = &kLegStraight;
    int farLegDx = 0;
    int nearLegDx = 0;
    int legsDy = 0; // legs raised (negative) relative to the body
};

constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 40;

Layer drawAdventurer(const Pose& p)
{
    Layer f(kFrameWidth, kFrameHeight);
    const int top = 9 + p.bob;                    // top of the head
    const int neck = top + int(kHead.size()) - 1; // the scarf's top row
    const int body = neck + 2;                    // the torso's top row
    const int hips = body + int(kTorso.size()) + p.legsDy;

    f.stamp(*p.scarf, 10 - int((*p.scarf)[0].size()), neck + 1);
    f.stamp(*p.farArm, 10, body);
    f.stamp(*p.farLeg, 12 + p.farLegDx, hips);
    f.stamp(*p.nearLeg, 16 + p.nearLegDx, hips);
    f.stamp(kTorso, 11, body);
    f.stamp(kHead, 9, top);
    if (p.blink) { // the eye, column 10 of the head, shut to a line
        f.set(9 + 10, top + 7, Skin);
        f.set(9 + 9, top + 8, Line);
    }
    f.stamp(kScarfWrap, 10, neck);
    f.stamp(*p.nearArm, 18, body + 1);
    return f;
}

struct FramePose
{
    const char* name;
    Pose pose;
};

std::vector<FramePose> poses()
{
    std::vector<FramePose> list;
    list.push_back({"idle", Pose{}});
    Pose breathe;
    breathe.bob = 1;
    breathe.blink = true;
    breathe.legsDy = -1; // the feet stay on the ground
    list.push_back({"idle, breathing", breathe});
    Pose contact;
    contact.bob = 1; // down on the striding legs, feet on the ground
    contact.legsDy = -1;
    contact.scarf = &kScarfFlutter;
    contact.farArm = &kArmForward;
    contact.nearArm = &kArmBack;
    contact.farLeg = &kLegBack;
    contact.nearLeg = &kLegForward;
    contact.farLegDx = -2;
    contact.nearLegDx = 1;
    list.push_back({"walk 1", contact});
    Pose passing;
    passing.scarf = &kScarfFlutter;
    passing.farLeg = &kLegLifted;
    passing.nearLeg = &kLegStraight;
    list.push_back({"walk 2", passing});
    Pose contact2 = contact;
    contact2.farArm = &kArmBack;
    contact2.nearArm = &kArmForward;
    contact2.farLeg = &kLegForward;
    contact2.nearLeg = &kLegBack;
    contact2.farLegDx = 1;
    contact2.nearLegDx = -2;
    list.push_back({"walk 3", contact2});
    Pose passing2 = passing;
    passing2.farLeg = &kLegStraight;
    passing2.nearLeg = &kLegLifted;
    list.push_back({"walk 4", passing2});
    Pose jump;
    jump.bob = -5;
    jump.scarf = &kScarfFlutter;
    jump.farArm = &kArmBack;
    jump.nearArm = &kArmUp;
    jump.farLeg = &kLegLifted;
    jump.nearLeg = &kLegLifted;
    jump.legsDy = -1;
    list.push_back({"jump", jump});
    Pose fall;
    fall.bob = -3;
    fall.scarf = &kScarfRising;
    fall.farArm = &kArmUp;
    fall.nearArm = &kArmForward;
    fall.farLeg = &kLegBack;
    fall.nearLeg = &kLegStraight;
    list.push_back({"fall", fall});
    return list;
}

// ---- The portrait: 32 × 48 upright, facing the viewer ------------------------

// clang-format off

const Art kPortraitLeft = {
    // The left half; the right half is its mirror image.
    "................",
    "................",
    "................",
    "...........hhhhH",
    "........hhhHHHHH",
    "......hhHHHHHHHH",
    ".....hHHHHHHHHHH",
    "....hHHHHHHHHHHy",
    "...hHHHHHHHHHHyy",
    "...hHHHHHHHHHyyH",
    "..hHHHHHHHHHHHHH",
    "..hHHHHHHHHHHHHH",
    "..hHHHHHHHHHHHHH",
    ".hHHHHHHHHHHHHHH",
    ".hHHHHHHHKHHHHHH",
    ".hHHHHHHKKHHHKHH",
    ".hHHHHHKKKKHKKKK",
    ".hHHHHkKKKKKKKKK",
    ".hHHHkKKKKKKKKKK",
    ".hHHHkK##KKKKKKK",
    ".hHHkKKKKKKKKKKK",
    ".hHHkK#####KKKKK",
    "hhHkKK##ww#KKKKK",
    "hHHkKK#w###KKKKK",
    "hHHkKK#####KKKKK",
    "hHkkKK.###.KKKKK",
    "hHHkKKKKKKKKKKKK",
    "hHHkKkkKKKKKKKKK",
    "hhHkKKKKKKKKKKKk",
    ".hHkkKKKKKKKKKKK",
    ".hhHkKKKKKKKKkKK",
    "..hHkkKKKKKKKK##",
    "..hhHkkKKKKKKKKK",
    "...hhkkkKKKKKKKK",
    "....h.kkkKKKKKKK",
    "........kkkkkkkk",
    ".....rrrrRRRRRRR",
    "...rrRRRRRRRRRRR",
    "..rRRRRRRRRRRRRR",
    "..rrRRRRRRRRRRRR",
    "...rrrrrrrrrrrrr",
    "..tTTTTTTTrrRRRR",
    ".tTTTTTTTTTrRRRR",
    "tTTTTTTTTTTTrRRR",
    "tTTTTTTTTTTTrRRR",
    "tTTTTTTTTTTTTrRR",
    "tTTTTTTTTTTTTrRR",
    "tTTTTTTTTTTTTTrR",
};

// clang-format on

Layer drawPortrait()
{
    Layer p(geo::kPortraitWidth, geo::kPortraitHeight);
    int y = 0;
    for (std::string_view row : kPortraitLeft) {
        for (int x = 0; x < int(row.size()); ++x) {
            const quint8 ink = inkOf(row[size_t(x)]);
            p.set(x, y, ink);
            p.set(geo::kPortraitWidth - 1 - x, y, ink);
        }
        ++y;
    }
    return p;
}

// ---- Colourways ---------------------------------------------------------------

struct Colourway
{
    ColorValue line;
    ColorValue skin[3];    // shade, base, light
    ColorValue hair[3];    // shade, base, light
    ColorValue cloth[3];   // shade, base, light
    ColorValue scarf[2];   // shade, base
    ColorValue leather[2]; // shade, base
    ColorValue shine;
};

constexpr ColorValue rgb(int r, int g, int b)
{
    return makeColor(r, g, b);
}

// Every channel a multiple of 8, as the sliders set them.
constexpr int kColourwayCount = 6;
constexpr Colourway kColourways[kColourwayCount] = {
    // Brown hair, green tunic, red scarf.
    {rgb(40, 24, 32),
     {rgb(216, 152, 120), rgb(248, 200, 160), rgb(248, 232, 208)},
     {rgb(96, 56, 32), rgb(144, 88, 48), rgb(200, 136, 72)},
     {rgb(32, 96, 56), rgb(64, 152, 72), rgb(120, 200, 96)},
     {rgb(152, 32, 40), rgb(224, 64, 56)},
     {rgb(88, 56, 40), rgb(144, 104, 64)},
     rgb(248, 248, 240)},
    // Fair hair, blue tunic, golden scarf.
    {rgb(24, 24, 48),
     {rgb(224, 160, 136), rgb(248, 208, 176), rgb(248, 240, 216)},
     {rgb(192, 144, 48), rgb(240, 200, 88), rgb(248, 240, 160)},
     {rgb(32, 56, 128), rgb(56, 96, 200), rgb(104, 152, 240)},
     {rgb(192, 136, 24), rgb(248, 192, 48)},
     {rgb(72, 48, 40), rgb(120, 88, 64)},
     rgb(248, 248, 248)},
    // Black hair, purple tunic, teal scarf.
    {rgb(24, 16, 32),
     {rgb(192, 128, 96), rgb(232, 176, 136), rgb(248, 208, 176)},
     {rgb(24, 24, 40), rgb(48, 48, 72), rgb(88, 88, 128)},
     {rgb(80, 32, 104), rgb(128, 64, 160), rgb(176, 112, 208)},
     {rgb(16, 120, 120), rgb(40, 184, 168)},
     {rgb(64, 40, 40), rgb(104, 72, 56)},
     rgb(240, 240, 248)},
    // Red hair, white tunic, blue scarf.
    {rgb(48, 24, 24),
     {rgb(176, 112, 80), rgb(216, 152, 112), rgb(240, 192, 152)},
     {rgb(160, 48, 24), rgb(216, 88, 40), rgb(248, 144, 80)},
     {rgb(160, 160, 176), rgb(216, 216, 224), rgb(248, 248, 248)},
     {rgb(32, 72, 160), rgb(64, 120, 224)},
     {rgb(96, 64, 32), rgb(152, 104, 56)},
     rgb(248, 248, 248)},
    // White hair, dark tunic, orange scarf.
    {rgb(16, 16, 24),
     {rgb(136, 88, 56), rgb(184, 128, 88), rgb(216, 168, 120)},
     {rgb(168, 168, 184), rgb(216, 216, 224), rgb(248, 248, 248)},
     {rgb(32, 32, 40), rgb(64, 64, 80), rgb(104, 104, 128)},
     {rgb(200, 96, 16), rgb(248, 144, 40)},
     {rgb(72, 40, 24), rgb(120, 72, 40)},
     rgb(248, 248, 200)},
    // Green hair, rose tunic, white scarf.
    {rgb(32, 24, 40),
     {rgb(224, 160, 144), rgb(248, 208, 184), rgb(248, 232, 216)},
     {rgb(24, 112, 64), rgb(48, 168, 88), rgb(120, 216, 128)},
     {rgb(168, 56, 96), rgb(224, 104, 144), rgb(248, 160, 192)},
     {rgb(176, 184, 200), rgb(240, 240, 248)},
     {rgb(80, 48, 64), rgb(128, 88, 96)},
     rgb(248, 248, 248)},
};

std::array<ColorValue, geo::kPaletteSize> paletteOf(const Colourway& c)
{
    return {0,          c.line,       c.skin[0],    c.skin[1],  c.skin[2],  c.hair[0],
            c.hair[1],  c.hair[2],    c.cloth[0],   c.cloth[1], c.cloth[2], c.scarf[0],
            c.scarf[1], c.leather[0], c.leather[1], c.shine};
}

void putU16(QByteArray& b, qsizetype at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void putU32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Where the frames go: row 0 the eight poses facing right, row 1 the same
// facing left, row 2 the idle pose once in each colourway.
struct Placement
{
    Frame frame;
    int pose;
    bool mirrored;
};

std::vector<Placement> placements()
{
    const std::vector<FramePose> list = poses();
    std::vector<Placement> out;
    for (int i = 0; i < int(list.size()); ++i) {
        out.push_back({{QString::fromLatin1(list[size_t(i)].name) + QStringLiteral(", right"),
                        QRect(kFrameWidth * i, 0, kFrameWidth, kFrameHeight), 0},
                       i,
                       false});
    }
    for (int i = 0; i < int(list.size()); ++i) {
        out.push_back({{QString::fromLatin1(list[size_t(i)].name) + QStringLiteral(", left"),
                        QRect(kFrameWidth * i, kFrameHeight, kFrameWidth, kFrameHeight), 0},
                       i,
                       true});
    }
    for (int p = 0; p < kColourwayCount; ++p) {
        out.push_back({{QStringLiteral("idle, colourway %1").arg(p),
                        QRect(kFrameWidth * p, 2 * kFrameHeight, kFrameWidth, kFrameHeight), p},
                       0,
                       false});
    }
    return out;
}

} // namespace

std::vector<Frame> sampleFrames()
{
    std::vector<Frame> frames;
    for (const Placement& p : placements())
        frames.push_back(p.frame);
    return frames;
}

QByteArray makeSampleSheet()
{
    const qsizetype pixels = geo::kStandardSheetSize - geo::kPixelOffset;
    QByteArray b(geo::kStandardSheetSize, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // BMP file header and 40-byte information header, fields by their offsets.
    putU32(b, 2, quint32(geo::kStandardSheetSize)); // file size
    putU32(b, 10, quint32(geo::kPixelOffset));      // where the pixel rows start
    putU32(b, geo::kInfoHeaderOffset, quint32(geo::kInfoHeaderSize));
    putU32(b, 18, quint32(geo::kSheetWidth));
    putU32(b, 22, quint32(geo::kSheetHeight)); // positive: bottom row first
    putU16(b, 26, 1);                          // planes
    putU16(b, 28, 8);                          // bits per pixel; 30: no compression
    putU32(b, 34, quint32(pixels));            // size of the pixel rows
    putU32(b, 38, 2835);                       // 72 dots per inch, both ways
    putU32(b, 42, 2835);
    putU32(b, 46, quint32(geo::kColorCount)); // colours in the table

    // Palettes 0..5 and their portrait partners 8..13; 6, 7, 14, 15 stay black.
    for (int p = 0; p < kColourwayCount; ++p) {
        const auto colours = paletteOf(kColourways[p]);
        for (int k = 0; k < geo::kPaletteSize; ++k) {
            for (int bank : {p, p + geo::kSpritePaletteCount}) {
                const qsizetype at = geo::colorEntryOffset(bank * geo::kPaletteSize + k);
                b[at] = char(blueOf(colours[size_t(k)]));
                b[at + 1] = char(greenOf(colours[size_t(k)]));
                b[at + 2] = char(redOf(colours[size_t(k)]));
            }
        }
    }

    const std::vector<FramePose> list = poses();
    for (const Placement& place : placements()) {
        const Layer art = drawAdventurer(list[size_t(place.pose)].pose);
        const QRect r = place.frame.rect;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x) {
                const quint8 ink = art.at(place.mirrored ? r.width() - 1 - x : x, y);
                b[qsizetype(geo::pixelOffset(r.x() + x, r.y() + y))] =
                    char(place.frame.palette << 4 | ink);
            }
        }
    }

    // The portrait, turned a quarter turn clockwise into the block of the new
    // layout, in palette 8.
    const Layer face = drawPortrait();
    const int right = geo::kPortraitBlockX + geo::kPortraitBlockColumns - 1;
    for (int py = 0; py < geo::kPortraitHeight; ++py) {
        for (int px = 0; px < geo::kPortraitWidth; ++px) {
            b[qsizetype(geo::pixelOffset(right - py, geo::kNewPortraitTopY + px))] =
                char(geo::kSpritePaletteCount << 4 | face.at(px, py));
        }
    }
    return b;
}

} // namespace huevane::sample
