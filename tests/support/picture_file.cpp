// SPDX-License-Identifier: MIT
#include "support/picture_file.h"

#include <QFile>
#include <memory>
#include <spng.h>
#include <vector>

namespace testsupport {

namespace {

// Decodes PNG bytes through libspng into a picture and finds the first mismatch between two
// pictures. File reading feeds the in-memory decoder, so both ways in share its checks and its
// null result on failure. The deleter lets a unique_ptr free the decoder context on every return
// path.
struct ContextDeleter
{
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

} // namespace

huevane::Picture decodePng(const QByteArray& bytes)
{
    std::unique_ptr<spng_ctx, ContextDeleter> ctx(spng_ctx_new(0));
    spng_ihdr ihdr{};
    size_t size = 0;
    // The order matters: the context is tested before use, and the buffer is set before the header
    // and size are read from it.
    if (!ctx || spng_set_png_buffer(ctx.get(), bytes.constData(), size_t(bytes.size())) != 0 ||
        spng_get_ihdr(ctx.get(), &ihdr) != 0 ||
        spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size) != 0)
        return {};
    std::vector<quint8> rgba(size);
    if (spng_decode_image(ctx.get(), rgba.data(), size, SPNG_FMT_RGBA8, 0) != 0)
        return {};
    spng_phys phys{};
    // Unit specifier 1 means metres; without it, or without the chunk, the resolution is 0. Only
    // the horizontal density is used.
    const int dotsPerMeter =
        spng_get_phys(ctx.get(), &phys) == 0 && phys.unit_specifier == 1 ? int(phys.ppu_x) : 0;
    huevane::Picture picture(int(ihdr.width), int(ihdr.height), dotsPerMeter);
    const quint8* p = rgba.data();
    // Four bytes per pixel, alpha skipped: 10 20 30 00 (hex) becomes 0xFF102030.
    for (qint64 i = 0; i < picture.pixelCount(); ++i, p += 4)
        picture.bits()[i] = rgb(p[0], p[1], p[2]);
    return picture;
}

huevane::Picture readPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodePng(file.readAll());
}

QString pictureDifference(const huevane::Picture& a, const huevane::Picture& b)
{
    // Equal sizes keep the loops below inside both pictures.
    if (a.size() != b.size()) {
        return QStringLiteral("size %1 × %2, expected %3 × %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("pixel (%1, %2): %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

} // namespace testsupport
