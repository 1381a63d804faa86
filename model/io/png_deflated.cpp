// SPDX-License-Identifier: MIT
#include "model/io/png_deflated.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <string_view>
#include <vector>

namespace huevane {

namespace {

// libdeflate's level, chosen by measurement on 2,000 demo pictures
// (bench/peer): at 5 the files are 0.98 times the size of Pillow's best
// indexed ones and a batch takes 1.4 times as long as in BMP; 4 gives 1.03
// and 1.35, 6 gives 0.94 and 1.6.
constexpr int kLevel = 5;
// The compressed data is handed to the sink in pieces of at most this size.
constexpr std::size_t kPieceBytes = 64 * 1024;

struct CompressorDeleter
{
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// What each thread keeps from one picture to the next.
struct Buffers
{
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor{
        libdeflate_alloc_compressor(kLevel)};
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> narrowed;
    std::vector<std::uint8_t> compressed;
};

Buffers& threadBuffers()
{
    thread_local Buffers buffers;
    return buffers;
}

int bitDepthFor(std::size_t colors)
{
    return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8;
}

// Rows of 1 + width bytes (the filter byte, none, then the 8-bit indices)
// narrowed to depth bits a pixel into out, the leftmost pixel in the high
// bits of a byte: rows of 1 + (width × depth + 7) / 8 bytes.
void narrowRows(const std::uint8_t* rows, int width, int height, int depth, std::uint8_t* out)
{
    const int perByte = 8 / depth;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = rows + (std::size_t(width) + 1) * std::size_t(y) + 1;
        *out++ = 0;
        for (int x = 0; x < width; x += perByte) {
            unsigned byte = 0;
            for (int k = 0; k < perByte; ++k)
                byte = (byte << depth) | (x + k < width ? in[x + k] : 0u);
            *out++ = std::uint8_t(byte);
        }
    }
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// A chunk whose data is all in out after its length and type.
void closeChunk(std::vector<std::uint8_t>& out, std::size_t start)
{
    const std::size_t length = out.size() - start - 8;
    for (int i = 0; i < 4; ++i)
        out[start + std::size_t(i)] = std::uint8_t(length >> (24 - 8 * i));
    putU32(out, libdeflate_crc32(0, out.data() + start + 4, length + 4));
}

std::size_t openChunk(std::vector<std::uint8_t>& out, std::string_view type)
{
    const std::size_t start = out.size();
    out.insert(out.end(), 4, 0);
    out.insert(out.end(), type.begin(), type.end());
    return start;
}

// The signature and every chunk before the image data.
std::vector<std::uint8_t> head(const IndexedRows& picture, int depth)
{
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::size_t chunk = openChunk(out, "IHDR");
    putU32(out, std::uint32_t(picture.width));
    putU32(out, std::uint32_t(picture.height));
    out.insert(out.end(), {std::uint8_t(depth), 3, 0, 0, 0}); // indexed, no interlacing
    closeChunk(out, chunk);
    chunk = openChunk(out, "PLTE");
    for (const PixelRgb rgb : picture.palette)
        out.insert(out.end(), {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
    closeChunk(out, chunk);
    if (picture.dotsPerMeter > 0) {
        chunk = openChunk(out, "pHYs");
        putU32(out, std::uint32_t(picture.dotsPerMeter));
        putU32(out, std::uint32_t(picture.dotsPerMeter));
        out.push_back(1); // per metre
        closeChunk(out, chunk);
    }
    return out;
}

} // namespace

bool canDeflatePng()
{
    return threadBuffers().compressor != nullptr;
}

bool writeIndexedRows(const IndexedRows& picture, ByteSink& sink)
{
    Buffers& buffers = threadBuffers();
    if (!buffers.compressor)
        return false;
    const int depth = bitDepthFor(picture.palette.size());
    const std::uint8_t* rows = picture.rows;
    std::size_t rowBytes = std::size_t(picture.width) + 1;
    if (depth < 8) {
        rowBytes = 1 + (std::size_t(picture.width) * std::size_t(depth) + 7) / 8;
        buffers.narrowed.resize(rowBytes * std::size_t(picture.height));
        narrowRows(rows, picture.width, picture.height, depth, buffers.narrowed.data());
        rows = buffers.narrowed.data();
    }
    const std::size_t size = rowBytes * std::size_t(picture.height);
    buffers.compressed.resize(libdeflate_zlib_compress_bound(buffers.compressor.get(), size));
    const std::size_t compressed = libdeflate_zlib_compress(
        buffers.compressor.get(), rows, size, buffers.compressed.data(), buffers.compressed.size());
    if (compressed == 0)
        return false;

    std::vector<std::uint8_t> file = head(picture, depth);
    const std::size_t chunk = openChunk(file, "IDAT");
    file.insert(file.end(), buffers.compressed.begin(),
                buffers.compressed.begin() + long(compressed));
    closeChunk(file, chunk);
    closeChunk(file, openChunk(file, "IEND"));
    sink.expect(std::int64_t(file.size()));
    for (std::size_t done = 0; done < file.size(); done += kPieceBytes) {
        sink.write(reinterpret_cast<const char*>(file.data() + done),
                   std::ptrdiff_t(std::min(kPieceBytes, file.size() - done)));
    }
    return true;
}

namespace {

// Row y's indices into out, the row above's at out - its width - 1. Pixels
// as the ones above them (an enlarged sprite's rows come in twos or more, and
// so do the background's) take their indices, sixteen at a time.
bool indexRow(const Picture& picture, int y, ColorIndex& index, std::uint8_t* out)
{
    const int width = picture.width();
    const PixelRgb* pixels = picture.row(y);
    if (y == 0)
        return index.indexPixels(pixels, width, out);
    constexpr int kRun = 16;
    const PixelRgb* above = picture.row(y - 1);
    const std::uint8_t* aboveIndices = out - width - 1;
    int x = 0;
    for (; x + kRun <= width; x += kRun) {
        if (std::memcmp(pixels + x, above + x, kRun * sizeof(PixelRgb)) == 0)
            std::memcpy(out + x, aboveIndices + x, kRun);
        else if (!index.indexPixels(pixels + x, kRun, out + x))
            return false;
    }
    return index.indexPixels(pixels + x, width - x, out + x);
}

} // namespace

bool writeDeflatedPng(const Picture& picture, ColorIndex& index, ByteSink& sink)
{
    const int width = picture.width();
    const int height = picture.height();
    if (!fitsDeflatedPng(width, height) || !canDeflatePng())
        return false;
    std::vector<std::uint8_t>& rows = threadBuffers().rows;
    const std::size_t wide = std::size_t(width) + 1;
    rows.resize(wide * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + wide * std::size_t(y);
        row[0] = 0;
        if (!indexRow(picture, y, index, row + 1))
            return false;
    }
    std::array<PixelRgb, kMaxPaletteColors> palette;
    for (int i = 0; i < index.count(); ++i)
        palette[std::size_t(i)] = index.color(i);
    return writeIndexedRows({rows.data(), width, height, picture.dotsPerMeter(),
                             std::span(palette.data(), std::size_t(index.count()))},
                            sink);
}

} // namespace huevane
