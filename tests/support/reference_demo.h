// SPDX-License-Identifier: MIT
#pragma once

// The demo composition step by step on a full 2,048 × 4,096 canvas, without
// any shortcut and without the composer's code: for every pass each sheet
// pixel is read as the palette-bank rewrite of a copy of the document leaves
// it (the pass's palette nibble over the byte's colour index, the portrait
// block in the portrait palette), every Copy pixel is drawn as its square and
// the portrait through a white 32 × 48 scratch picture, and the layout is
// measured after the first pass. The oracle that the composer's pictures are
// compared with.

#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/demo_script.h"
#include "model/io/picture.h"
#include "support/picture_file.h"
#include "support/sheet_builder.h"

#include <QString>
#include <optional>
#include <vector>

namespace testsupport {

struct Reference
{
    huevane::Picture picture;
    int width = 0;
    int height = 0;
    std::array<std::int64_t, 16> origin{};
    QString error;
};

inline Reference referenceDemo(const QByteArray& document, const huevane::DemoScript& s,
                               bool oldMode)
{
    using namespace huevane;
    const PixelRgb white = rgb(255, 255, 255);
    const auto entry = [&](const QByteArray& b, int e) {
        const qsizetype at = 54 + 4 * e;
        return std::array<int, 3>{quint8(b[at + 2]), quint8(b[at + 1]), quint8(b[at])};
    };
    const auto black = [&](const QByteArray& b, int e) {
        const auto c = entry(b, e);
        return c[0] + c[1] + c[2] == 0;
    };
    Reference ref;
    Picture canvas(kCanvasWidth, kCanvasHeight, kDemoDotsPerMeter);
    canvas.fill(rgb(s.backgroundColor & 0xFF, (s.backgroundColor >> 8) & 0xFF,
                    (s.backgroundColor >> 16) & 0xFF));
    // The key: colour 0 of every palette that is black, as red 30, green 11, blue 176.
    QByteArray demo = document;
    std::array<bool, 256> isKey{};
    for (int i = 0; i < 16; ++i) {
        if (black(document, 16 * i)) {
            demo[54 + 64 * i] = char(176);
            demo[55 + 64 * i] = char(11);
            demo[56 + 64 * i] = char(30);
        }
    }
    for (int e = 0; e < 256; ++e) {
        const auto c = entry(demo, e);
        isKey[size_t(e)] = c[0] == 30 && c[1] == 11 && c[2] == 176;
    }
    std::vector<int> used;
    for (int p = 0; p < 8; ++p) {
        bool any = false;
        for (int k = 0; k < 16; ++k)
            any = any || !black(document, 16 * p + k) || !black(document, 16 * (p + 8) + k);
        if (any)
            used.push_back(p);
    }
    const int count = std::min<int>(int(used.size()), s.paletteLimit);
    if (count == 0) {
        ref.picture = canvas;
        ref.width = kCanvasWidth;
        ref.height = kCanvasHeight;
        return ref;
    }
    const qint64 width = qint32(getU32(document, 18));
    const qint32 rawHeight = qint32(getU32(document, 22));
    const qint64 height = rawHeight < 0 ? -qint64(rawHeight) : rawHeight;
    const qint64 stride = (width + 3) & ~3;
    const qint64 blockBase = oldMode ? 52358 : 1158;
    const auto set = [&](qint64 x, qint64 y, PixelRgb c) {
        if (x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight)
            canvas.setPixel(int(x), int(y), c);
    };
    qint64 extentX = 0, extentY = 0, W = 0, H = 0;
    for (int pass = 1; pass <= count; ++pass) {
        const int p = used[size_t(pass - 1)];
        // The colour of sheet pixel (x, y) as the pass's rewrite leaves it;
        // nothing outside the sheet or for the key.
        const auto colorAt = [&](qint64 x, qint64 y) -> std::optional<PixelRgb> {
            if (x < 0 || y < 0 || x >= width || y >= height)
                return std::nullopt;
            const qint64 fileRow = rawHeight < 0 ? y : height - 1 - y;
            const qint64 offset = 1078 + stride * fileRow + x;
            const qint64 d = offset - blockBase;
            const bool inBlock = d >= 0 && d < 32 * 256 && d % 256 < 48;
            const int palette = inBlock ? p + 8 : p;
            const int e = 16 * palette + (quint8(demo[offset]) & 0x0F);
            if (isKey[size_t(e)])
                return std::nullopt;
            const auto c = entry(demo, e);
            return rgb(c[0], c[1], c[2]);
        };
        const qint64 ox = ref.origin[size_t(pass - 1)], oy = ref.origin[size_t(8 + pass - 1)];
        for (const ScriptCommand& c : s.commands) {
            const auto& v = c.values;
            if (c.kind == 0)
                break;
            if (c.kind == 1) {
                const qint64 X0 = ox + v[4], Y0 = oy + v[5], S = v[6];
                extentX = std::max(extentX, X0 + qint64(v[2]) * S);
                extentY = std::max(extentY, Y0 + qint64(v[3]) * S);
                for (qint64 i = 0; i < v[3]; ++i)
                    for (qint64 j = 0; j < v[2]; ++j) {
                        const auto col = colorAt(v[0] + j, v[1] + i);
                        if (!col)
                            continue;
                        for (qint64 k = 0; k < S; ++k)
                            for (qint64 l = 0; l < S; ++l)
                                set(X0 + j * S + k, Y0 + i * S + l, *col);
                    }
            } else if (c.kind == 2) {
                const qint64 X0 = ox + v[0], Y0 = oy + v[1], S = v[2];
                Picture scratch(32, 48, 0);
                scratch.fill(white);
                for (int i = 0; i < 48; ++i)
                    for (int j = 0; j < 32; ++j) {
                        const auto col = colorAt(127 - i, 456 + j);
                        if (col && S >= 1)
                            scratch.setPixel(j, i, *col);
                    }
                extentX = std::max(extentX, X0 + 32 * S);
                extentY = std::max(extentY, Y0 + 48 * S);
                for (qint64 y = 0; y < 48 * S; ++y)
                    for (qint64 x = 0; x < 32 * S; ++x)
                        set(X0 + x, Y0 + y, scratch.pixel(int(x / S), int(y / S)));
            }
        }
        if (pass == 1) {
            if (s.columns == 0) {
                ref.error = QStringLiteral("no columns");
                return ref;
            }
            for (int k = 0; k < 8; ++k) {
                ref.origin[size_t(k)] = (k % s.columns) * (extentX + s.xPadding);
                ref.origin[size_t(8 + k)] = (k / s.columns) * (extentY + s.yPadding);
            }
            const int c = std::min<int>(s.columns, count);
            W = (extentX + s.xPadding) * c - s.xPadding;
            H = ref.origin[size_t(8 + count - 1)] + extentY;
        }
    }
    ref.width = int(W);
    ref.height = int(H);
    ref.picture = Picture(ref.width, ref.height, kDemoDotsPerMeter);
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            ref.picture.setPixel(
                x, y, x < kCanvasWidth && y < kCanvasHeight ? canvas.pixel(x, y) : white);
    return ref;
}

} // namespace testsupport
