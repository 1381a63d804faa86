// SPDX-License-Identifier: MIT
#pragma once

// The sample sheet that ships in samples/: an adventurer with a scarf, drawn
// by this code in sprite frames and a portrait, with six colourways.
//
// Frames are 32 × 40, y counted from the top of the 256 × 488 sheet:
//   y   0..39  facing right, x = 32 i: idle, idle breathing (eyes shut),
//              walk 1..4, jump, fall; palette 0
//   y  40..79  the same eight, facing left
//   y  80..119 idle facing right in palettes 0..5 at x = 32 p
// The 32 × 48 portrait lies in the new layout's block (x 80..127, y 456..487)
// turned a quarter turn clockwise, in palette 8. Palettes 0..5 are six
// colourways of one set of roles (outline, skin, hair, clothes, scarf,
// leather); 8..13 repeat them for the portrait; 6, 7, 14 and 15 are black, as
// is colour 0 of every palette.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <vector>

namespace huevane::sample {

struct Frame
{
    QString name;
    QRect rect;  // on the sheet, y counted from the top
    int palette; // the palette nibble its pixels carry
};

// The frames drawn on the sample sheet, in drawing order.
std::vector<Frame> sampleFrames();

// The whole 126,006-byte sheet file.
QByteArray makeSampleSheet();

} // namespace huevane::sample
