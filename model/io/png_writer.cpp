// SPDX-License-Identifier: MIT
#include "model/io/png_writer.h"

#include "model/huevane_error.h"
#include "model/io/color_index.h"
#include "model/io/png_deflated.h"

#include <array>
#include <cassert>
#include <exception>
#include <memory>
#include <spng.h>
#include <vector>

namespace huevane {

namespace {

struct ContextDeleter
{
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// libspng hands the encoded bytes to this function; an exception must not
// pass through the C library, so a failing sink's is kept and thrown after.
struct Output
{
    ByteSink* sink;
    std::exception_ptr failure;
};

int writeToSink(spng_ctx*, void* user, void* data, size_t length)
{
    auto* output = static_cast<Output*>(user);
    try {
        output->sink->write(static_cast<const char*>(data), std::ptrdiff_t(length));
    } catch (...) {
        output->failure = std::current_exception();
        return SPNG_IO_ERROR;
    }
    return 0;
}

[[noreturn]] void encodingFailed(const Picture& picture, const Output& output)
{
    if (output.failure)
        std::rethrow_exception(output.failure);
    pngNotEncoded(picture.width(), picture.height());
}

} // namespace

void pngNotEncoded(int width, int height)
{
    throw HuevaneError(HUEVANE_MESSAGE("Files", "The demo picture of %1 × %2 pixels could not be "
                                                "encoded as PNG."),
                       {std::to_string(width), std::to_string(height)});
}

namespace {

// Starts libspng's progressive encoding of picture: the header, the colour
// table of an indexed picture, the resolution and the encoder's options.
// Returns libspng's status, 0 when all went well.
int startEncoding(spng_ctx* c, const Picture& picture, const ColorIndex& index, bool indexed,
                  Output& output)
{
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(picture.width());
    ihdr.height = std::uint32_t(picture.height());
    ihdr.bit_depth = 8;
    ihdr.color_type = indexed ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR;
    int status = spng_set_png_stream(c, writeToSink, &output);
    if (status == 0)
        status = spng_set_ihdr(c, &ihdr);
    if (status == 0 && indexed) {
        spng_plte plte{};
        plte.n_entries = std::uint32_t(index.count());
        for (int i = 0; i < index.count(); ++i) {
            const PixelRgb rgb = index.color(i);
            plte.entries[i] = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb),
                               0xFF};
        }
        status = spng_set_plte(c, &plte);
    }
    if (status == 0 && picture.dotsPerMeter() > 0) {
        spng_phys phys{std::uint32_t(picture.dotsPerMeter()), std::uint32_t(picture.dotsPerMeter()),
                       1};
        status = spng_set_phys(c, &phys);
    }
    // Speed over size: the fastest deflate level; no filters for indexed
    // colour, the cheap "sub" filter for RGB.
    if (status == 0)
        status = spng_set_option(c, SPNG_IMG_COMPRESSION_LEVEL, 1);
    if (status == 0) {
        status = spng_set_option(c, SPNG_FILTER_CHOICE,
                                 indexed ? SPNG_DISABLE_FILTERING : SPNG_FILTER_CHOICE_SUB);
    }
    if (status == 0)
        status = spng_encode_image(c, nullptr, 0, SPNG_FMT_PNG,
                                   SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    return status;
}

// Row y of picture as the file holds it: a colour-table index a pixel, or
// red, green and blue bytes.
void packRow(const Picture& picture, int y, ColorIndex& index, bool indexed, std::uint8_t* out)
{
    const int width = picture.width();
    const PixelRgb* pixel = picture.row(y);
    if (indexed) {
        PixelRgb last = 0;
        std::uint8_t lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            if (pixel[x] != last) {
                last = pixel[x];
                lastIndex = index.indexOf(last);
            }
            out[x] = lastIndex;
        }
    } else {
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = std::uint8_t(pixel[x] >> 16);
            out[1] = std::uint8_t(pixel[x] >> 8);
            out[2] = std::uint8_t(pixel[x]);
        }
    }
}

} // namespace

void writePng(const Picture& picture, ByteSink& sink)
{
    assert(!picture.isNull());
    if (auto index = std::make_unique<ColorIndex>(); writeDeflatedPng(picture, *index, sink))
        return;
    const auto index = std::make_unique<ColorIndex>();
    const bool indexed = index->build(picture);

    std::unique_ptr<spng_ctx, ContextDeleter> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    Output output{&sink, nullptr};
    spng_ctx* c = ctx.get();
    if (c == nullptr || startEncoding(c, picture, *index, indexed, output) != 0)
        encodingFailed(picture, output);

    std::vector<std::uint8_t> line(size_t(picture.width()) * (indexed ? 1 : 3));
    for (int y = 0; y < picture.height(); ++y) {
        packRow(picture, y, *index, indexed, line.data());
        const int status = spng_encode_row(c, line.data(), line.size());
        if (status != 0 && !(status == SPNG_EOI && y == picture.height() - 1))
            encodingFailed(picture, output);
    }
}

} // namespace huevane
