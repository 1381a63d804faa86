// SPDX-License-Identifier: MIT
#pragma once

// The fixed layout of a sprite sheet file. Every offset that the system uses
// to address a document is named here; no other file writes these numbers.

#include <cstddef>
#include <cstdint>

namespace huevane::geo {

// File layout of an 8-bit BMP sheet.
inline constexpr std::ptrdiff_t kInfoHeaderOffset = 14;
inline constexpr std::ptrdiff_t kInfoHeaderSize = 40;
inline constexpr std::ptrdiff_t kColorTableOffset = 54;
inline constexpr std::ptrdiff_t kColorTableSize = 1024;
inline constexpr int kColorCount = 256;
inline constexpr std::ptrdiff_t kPixelOffset = 1078;
inline constexpr std::ptrdiff_t kRowStride = 256;

// The standard sheet.
inline constexpr int kSheetWidth = 256;
inline constexpr int kSheetHeight = 488;
inline constexpr std::ptrdiff_t kStandardSheetSize = 126006;

// No document may be larger.
inline constexpr std::ptrdiff_t kMaxDocumentSize = 262144;

// Palettes: 16 of 16 colours. 0..7 colour the sprites, 8..15 the portrait.
inline constexpr int kPaletteCount = 16;
inline constexpr int kPaletteSize = 16;
inline constexpr int kSpritePaletteCount = 8;
inline constexpr std::ptrdiff_t kEntrySize = 4;
inline constexpr std::ptrdiff_t kPaletteBytes = kPaletteSize * kEntrySize;

// The 32-row portrait band, in its two positions.
inline constexpr int kBandRows = 32;
inline constexpr std::ptrdiff_t kBandSize = kBandRows * kRowStride;                // 8,192
inline constexpr std::ptrdiff_t kNewBandOffset = kPixelOffset;                     // rows 0..31
inline constexpr std::ptrdiff_t kOldBandOffset = kPixelOffset + 200 * kRowStride;  // rows 200..231
inline constexpr std::ptrdiff_t kBetweenRowsSize = 200 * kRowStride;               // 51,200
inline constexpr std::ptrdiff_t kBandDocumentMinimum = kOldBandOffset + kBandSize; // 60,470
// Rows 0..231: the band at either position and the 200 rows between.
inline constexpr std::ptrdiff_t kBandRegionSize = kBandDocumentMinimum - kPixelOffset; // 59,392

// The portrait block inside the band: 48 columns (x 80..127) by 32 rows.
inline constexpr int kPortraitBlockX = 80;
inline constexpr int kPortraitBlockColumns = 48;
inline constexpr int kPortraitBlockRows = 32;
inline constexpr int kPortraitBlockElements = kPortraitBlockColumns * kPortraitBlockRows;
inline constexpr std::ptrdiff_t kNewPortraitBase = kNewBandOffset + kPortraitBlockX; // 1,158
inline constexpr std::ptrdiff_t kOldPortraitBase = kOldBandOffset + kPortraitBlockX; // 52,358

// The upright portrait: 32 wide, 48 high, stored turned a quarter turn clockwise.
inline constexpr int kPortraitWidth = 32;
inline constexpr int kPortraitHeight = 48;
inline constexpr int kNewPortraitTopY = kSheetHeight - kBandRows; // 456

// File offset of pixel (x, y) of a standard sheet, y counted from the top.
constexpr std::ptrdiff_t pixelOffset(int x, int y)
{
    return kPixelOffset + kRowStride * (kSheetHeight - 1 - y) + x;
}

// File offset of element i (0..1,535, file order) of the portrait block at base.
constexpr std::ptrdiff_t portraitElementOffset(std::ptrdiff_t base, int i)
{
    return base + kRowStride * (i / kPortraitBlockColumns) + (i % kPortraitBlockColumns);
}

constexpr std::ptrdiff_t portraitBase(bool oldLayout)
{
    return oldLayout ? kOldPortraitBase : kNewPortraitBase;
}

// File offset of colour-table entry e (0..255) and of palette row r (0..15).
constexpr std::ptrdiff_t colorEntryOffset(int e)
{
    return kColorTableOffset + kEntrySize * e;
}
constexpr std::ptrdiff_t paletteRowOffset(int r)
{
    return kColorTableOffset + kPaletteBytes * r;
}

static_assert(pixelOffset(0, 0) == 125750);
static_assert(pixelOffset(255, 487) == 1333);
static_assert(portraitElementOffset(kNewPortraitBase, 0) == 1158);
static_assert(portraitElementOffset(kNewPortraitBase, 1535) == 9141);
static_assert(kOldPortraitBase == 52358);
static_assert(kBandRegionSize == kBandSize + kBetweenRowsSize);
static_assert(kPixelOffset + kSheetHeight * kRowStride == kStandardSheetSize);

} // namespace huevane::geo
