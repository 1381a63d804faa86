#pragma once

// The demo composition step by step on a full 2,048 × 4,096 canvas, without
// any shortcut: the palette-bank rewrite of a copy of the document for every
// pass, the decoded picture read pixel by pixel, every Copy pixel drawn as its
// square and the portrait through a white 32 × 48 scratch picture, the layout
// measured after the first pass. The oracle that the composer's pictures are
// compared with.

#include "model/demo_composer.h"
#include "model/palette_bank.h"
#include "model/sheet_format.h"

#include <QImage>
#include <QString>
#include <cstring>
#include <optional>
#include <vector>

namespace testsupport {

struct Reference
{
    QImage picture;
    int width = 0;
    int height = 0;
    std::array<qint64, 16> origin{};
    QString error;
};

inline Reference referenceDemo(const QByteArray& document, const huevane::DemoScript& s,
                               bool oldMode)
{
    using namespace huevane;
    const QRgb white = 0xFFFFFFFFu;
    const QRgb key = toQRgb(TransparentKey);
    const PaletteTableBytes table = paletteTableOf(document);
    Reference ref;
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    canvas.fill(toQRgb(s.BackgroundColor));
    QByteArray demo = document;
    for (int i = 0; i < 16; ++i) {
        const ColorValue c = entryColor(table, 16 * i);
        if (redOf(c) + greenOf(c) + blueOf(c) == 0) {
            demo[54 + 64 * i] = char(176);
            demo[55 + 64 * i] = char(11);
            demo[56 + 64 * i] = char(30);
        }
    }
    std::vector<int> used;
    for (int p = 0; p < 8; ++p) {
        int sum = 0;
        for (int e : {16 * p, 16 * (p + 8)})
            for (int k = 0; k < 16; ++k) {
                const ColorValue c = entryColor(table, e + k);
                sum += redOf(c) + greenOf(c) + blueOf(c);
            }
        if (sum > 0)
            used.push_back(p);
    }
    const int count = std::min<int>(int(used.size()), s.PaletteLimit);
    if (count == 0) {
        ref.picture = canvas;
        ref.width = kCanvasWidth;
        ref.height = kCanvasHeight;
        return ref;
    }
    auto set = [&](qint64 x, qint64 y, QRgb c) {
        if (x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight)
            canvas.setPixel(int(x), int(y), c);
    };
    qint64 extentX = 0, extentY = 0, W = 0, H = 0;
    for (int pass = 1; pass <= count; ++pass) {
        const int p = used[size_t(pass - 1)];
        paletteBankRewrite(
            std::span<quint8>(reinterpret_cast<quint8*>(demo.data()), size_t(demo.size())), p + 1,
            p + 9, oldMode);
        QImage image8;
        decodeSheetPicture(demo, checkSheet(demo), image8);
        auto colorAt = [&](qint64 x, qint64 y) -> std::optional<QRgb> {
            if (x < 0 || y < 0 || x >= image8.width() || y >= image8.height())
                return std::nullopt;
            return image8.pixel(int(x), int(y));
        };
        const qint64 ox = ref.origin[size_t(pass - 1)], oy = ref.origin[size_t(8 + pass - 1)];
        for (const ScriptCommand& c : s.CommandTable) {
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
                        if (!col || *col == key)
                            continue;
                        for (qint64 k = 0; k < S; ++k)
                            for (qint64 l = 0; l < S; ++l)
                                set(X0 + j * S + k, Y0 + i * S + l, *col);
                    }
            } else if (c.kind == 2) {
                const qint64 X0 = ox + v[0], Y0 = oy + v[1], S = v[2];
                QImage scratch(32, 48, QImage::Format_RGB32);
                scratch.fill(white);
                for (int i = 0; i < 48; ++i)
                    for (int j = 0; j < 32; ++j) {
                        const auto col = colorAt(127 - i, 456 + j);
                        if (col && *col != key && S >= 1)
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
            if (s.ColumnCount == 0) {
                ref.error = QStringLiteral("no columns");
                return ref;
            }
            for (int k = 0; k < 8; ++k) {
                ref.origin[size_t(k)] = (k % s.ColumnCount) * (extentX + s.XPadding);
                ref.origin[size_t(8 + k)] = (k / s.ColumnCount) * (extentY + s.YPadding);
            }
            const int c = std::min<int>(s.ColumnCount, count);
            W = (extentX + s.XPadding) * c - s.XPadding;
            H = ref.origin[size_t(8 + count - 1)] + extentY;
        }
    }
    ref.width = int(W);
    ref.height = int(H);
    ref.picture = QImage(ref.width, ref.height, QImage::Format_RGB32);
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            ref.picture.setPixel(
                x, y, x < kCanvasWidth && y < kCanvasHeight ? canvas.pixel(x, y) : white);
    return ref;
}

} // namespace testsupport
