// SPDX-License-Identifier: MIT
#pragma once

// A character sheet for demo tests, drawn in code: sprite frames of 32 × 40
// along the top two rows (a walk cycle, then a wave), a 32 × 48 portrait at the
// new-layout position, and a colour table in which palettes 0..5 and their
// portrait partners 8..13 hold colours while 6, 7, 14 and 15 are black.
// Colour 0 of every palette is black, so it becomes the demo's transparent key.

#include "model/sheet/geometry.h"
#include "support/sheet_builder.h"

#include <QByteArray>
#include <cstdlib>

namespace testsupport {

inline void setPixel(QByteArray& sheet, int x, int y, int byte)
{
    sheet[qsizetype(huevane::geo::pixelOffset(x, y))] = char(byte);
}

// Writes upright portrait pixel (px, py), 0..31 × 0..47, where the sheet keeps it.
inline void setPortraitPixel(QByteArray& sheet, int px, int py, int colorIndex)
{
    setPixel(sheet, 127 - py, huevane::geo::kNewPortraitTopY + px, 0x80 | colorIndex);
}

inline void fillRect(QByteArray& sheet, int x0, int y0, int x1, int y1, int byte)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            setPixel(sheet, x, y, byte);
}

// The colours: index 1 outline, 2 skin, 3 shirt, 4 trousers, 5 hair, 6 eyes,
// 7 mouth; the shirt, trousers and hair change from palette to palette.
inline void setCharacterColors(QByteArray& sheet, int palette, int variant)
{
    const int e = 16 * palette;
    setEntry(sheet, e + 1, 24, 16, 16);
    setEntry(sheet, e + 2, 240, 200, 160);
    setEntry(sheet, e + 3, (variant * 96 + 200) & 0xF8, (variant * 40 + 48) & 0xF8,
             (variant * 152 + 64) & 0xF8);
    setEntry(sheet, e + 4, (variant * 24 + 40) & 0xF8, (variant * 56 + 56) & 0xF8, 120);
    setEntry(sheet, e + 5, (variant * 72 + 96) & 0xF8, 64, (variant * 32 + 16) & 0xF8);
    setEntry(sheet, e + 6, 248, 248, 248);
    setEntry(sheet, e + 7, 200, 40, 56);
}

inline void drawFrame(QByteArray& sheet, int x0, int y0, int step, bool wave)
{
    // Head: a disc of radius 6 around (16, 9) with an outline, hair on top.
    for (int y = 2; y <= 16; ++y) {
        for (int x = 9; x <= 23; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 9) * (y - 9);
            if (d <= 30)
                setPixel(sheet, x0 + x, y0 + y, y <= 5 ? 5 : 2);
            else if (d <= 42)
                setPixel(sheet, x0 + x, y0 + y, 1);
        }
    }
    setPixel(sheet, x0 + 14, y0 + 9, 6);
    setPixel(sheet, x0 + 18, y0 + 9, 6);
    fillRect(sheet, x0 + 15, y0 + 12, x0 + 17, y0 + 12, 7);
    // Body, arms and legs.
    fillRect(sheet, x0 + 10, y0 + 16, x0 + 21, y0 + 27, 1);
    fillRect(sheet, x0 + 11, y0 + 17, x0 + 20, y0 + 26, 3);
    const int swing = (step % 4) - 1;
    fillRect(sheet, x0 + 7, y0 + 17 + swing, x0 + 9, y0 + 25 + swing, 3);
    if (wave)
        fillRect(sheet, x0 + 22, y0 + 4 + step, x0 + 24, y0 + 17, 3);
    else
        fillRect(sheet, x0 + 22, y0 + 17 - swing, x0 + 24, y0 + 25 - swing, 3);
    const int stride = std::abs(step % 4 - 2);
    fillRect(sheet, x0 + 11 - stride, y0 + 28, x0 + 14 - stride, y0 + 38, 4);
    fillRect(sheet, x0 + 17 + stride, y0 + 28, x0 + 20 + stride, y0 + 38, 4);
}

inline void drawPortrait(QByteArray& sheet)
{
    for (int py = 0; py < 48; ++py) {
        for (int px = 0; px < 32; ++px) {
            const int dx = px - 16, dy = py - 20;
            int k = 0;
            if (py >= 38)
                k = (px >= 4 && px <= 27) ? 3 : 0; // shoulders
            else if (dx * dx * 4 + dy * dy * 2 <= 900)
                k = py < 10 ? 5 : 2;
            else if (dx * dx * 4 + dy * dy * 2 <= 1100)
                k = 1;
            setPortraitPixel(sheet, px, py, k);
        }
    }
    for (int px : {10, 11, 20, 21})
        setPortraitPixel(sheet, px, 18, 6);
    for (int px = 12; px <= 19; ++px)
        setPortraitPixel(sheet, px, 28, 7);
}

inline QByteArray characterSheet()
{
    QByteArray sheet = blankSheet();
    for (int p = 0; p < 6; ++p) {
        setCharacterColors(sheet, p, p);
        setCharacterColors(sheet, p + 8, p);
    }
    for (int f = 0; f < 8; ++f) {
        drawFrame(sheet, 32 * f, 0, f, false);
        drawFrame(sheet, 32 * f, 40, f % 4, true);
    }
    drawPortrait(sheet);
    return sheet;
}

} // namespace testsupport
