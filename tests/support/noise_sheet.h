// SPDX-License-Identifier: MIT
#pragma once

// A sheet whose colour table and pixel bytes are seeded noise: every byte
// differs from its neighbours in both nibbles, so a byte that lands at the
// wrong offset, or a region moved by the wrong amount, shows.

#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QRandomGenerator>

namespace testsupport {

inline QByteArray noiseSheet(int height = huevane::geo::kSheetHeight, qsizetype trailing = 0,
                             quint32 seed = 5)
{
    QByteArray b = blankSheet(huevane::geo::kSheetWidth, height, trailing);
    QRandomGenerator random(seed);
    for (qsizetype i = huevane::geo::kColorTableOffset; i < b.size(); ++i)
        b[i] = char(random.bounded(256));
    return b;
}

// The bytes with every high nibble from the pixel offset on cleared.
inline QByteArray paletteZero(QByteArray b)
{
    for (qsizetype i = huevane::geo::kPixelOffset; i < b.size(); ++i)
        b[i] = char(b[i] & 0x0F);
    return b;
}

} // namespace testsupport
