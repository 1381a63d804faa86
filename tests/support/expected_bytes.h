// SPDX-License-Identifier: MIT
#pragma once

// What the document's pixel operations must make of a sheet's bytes, worked
// out here from the rules and not by the code under test: the palette nibble
// rewrite and the band move.

#include <QByteArray>

namespace testsupport {

// Every pixel byte's palette nibble to sprite (0..15), then the 48 × 32
// portrait block whose first byte is at base (1,158 new layout, 52,358 old)
// to portrait.
inline QByteArray withNibbles(QByteArray b, int sprite, int portrait, qsizetype base)
{
    for (qsizetype i = 1078; i < b.size(); ++i)
        b[i] = char((b[i] & 0x0F) | (sprite << 4));
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 48; ++c)
            b[base + 256 * r + c] = char((b[base + 256 * r + c] & 0x0F) | (portrait << 4));
    return b;
}

// Rows 0..231 with the portrait band moved to the new position (rows 200..231
// to 0..31, rows 0..199 up to 32..231) or back, then every pixel in palette 0.
inline QByteArray withBandMoved(QByteArray b, bool toNewLayout)
{
    const QByteArray rows = b.mid(1078, 232 * 256);
    const qsizetype split = (toNewLayout ? 200 : 32) * 256;
    b.replace(1078, rows.size(), rows.mid(split) + rows.left(split));
    return withNibbles(b, 0, 0, 1158);
}

} // namespace testsupport
