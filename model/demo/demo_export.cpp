// SPDX-License-Identifier: MIT
#include "model/demo/demo_export.h"

#include "model/huevane_error.h"
#include "model/io/bmp_writer.h"
#include "model/io/file_name.h"
#include "model/io/png_writer.h"
#include "model/io/safe_file.h"

#include <algorithm>

namespace huevane {

// Turns a finished demo picture into BMP or PNG bytes, in memory or as a file, and picks the
// format from a file name. A Picture goes through writePicture, which refuses an empty one and
// then passes the sink to one of the two encoders; the sink is a SafeFileWriter for a file and a
// ByteArraySink for memory. A canvas already holds its pixels in file form, so it skips the
// encoders and writes itself. Both file routes commit last, once all bytes are written.
PictureFormat pictureFormatFor(std::string_view fileName)
{
    constexpr std::string_view png = ".png";
    // size() is unsigned, so for a shorter name the subtraction below would wrap around.
    if (fileName.size() < png.size())
        return PictureFormat::Bmp;
    const std::string_view end = fileName.substr(fileName.size() - png.size());
    // Only A to Z are folded, by hand, so the locale has no say: "a.PNG" gives Png.
    const bool isPng = std::equal(end.begin(), end.end(), png.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
    return isPng ? PictureFormat::Png : PictureFormat::Bmp;
}

PictureFormat namedPictureFormat(const std::string& fileName)
{
    // A copy, because its letters are lowered in place; the error below still quotes the name as
    // given.
    std::string extension(extensionOf(fileName));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    if (extension == "png")
        return PictureFormat::Png;
    if (extension == "bmp")
        return PictureFormat::Bmp;
    throw HuevaneError(HUEVANE_MESSAGE("Demos", "\"%1\" has no picture extension: use .bmp or "
                                                ".png."),
                       {fileName});
}

void requirePixels(const Picture& picture)
{
    if (picture.isNull()) {
        throw HuevaneError(HUEVANE_MESSAGE("Demos", "The demo picture has no pixels (its width or "
                                                    "height is 0), so there is nothing to save."));
    }
}

void writePicture(const Picture& picture, PictureFormat format, ByteSink& sink)
{
    requirePixels(picture);
    if (format == PictureFormat::Png)
        writePng(picture, sink);
    else
        writeBmp(picture, sink);
}

void writePictureFile(const std::string& path, const Picture& picture, PictureFormat format)
{
    // An empty picture is refused before the path is looked at, as when it
    // was encoded first.
    requirePixels(picture);
    SafeFileWriter file(path);
    writePicture(picture, format, file);
    // Reached only when no write threw, so a half-written picture is not committed.
    file.commit();
}

namespace {

// A canvas that holds its file saved as a picture is.
template <class Canvas> void writeCanvasFile(const std::string& path, const Canvas& canvas)
{
    // Borrows the refusal, and its message, that an empty Picture gets.
    if (canvas.isNull())
        requirePixels(Picture());
    SafeFileWriter file(path);
    canvas.write(file);
    file.commit();
}

} // namespace

void writeBmpFile(const std::string& path, const BmpCanvas& canvas)
{
    writeCanvasFile(path, canvas);
}

void writePngFile(const std::string& path, const IndexCanvas& canvas)
{
    writeCanvasFile(path, canvas);
}

Bytes encodePicture(const Picture& picture, PictureFormat format)
{
    ByteArraySink sink;
    writePicture(picture, format, sink);
    return sink.take();
}

} // namespace huevane
