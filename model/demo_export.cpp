/*
 * Turns a demo picture into the bytes of a PNG or BMP file. writePicture refuses a picture without
 * pixels before anything reaches the sink, then picks the encoder; encodePicture runs it over a
 * sink in memory.
 */
#include "model/demo_export.h"

#include "model/bmp_writer.h"
#include "model/huevane_error.h"
#include "model/png_writer.h"

namespace huevane {

void writePicture(const Picture& picture, PictureFormat format, ByteSink& sink)
{
    if (picture.isNull()) {
        throw HuevaneError(QStringLiteral("The demo picture has no pixels (its width or height "
                                          "is 0), so there is nothing to save."));
    }
    if (format == PictureFormat::Png)
        writePng(picture, sink);
    else
        writeBmp(picture, sink);
}

QByteArray encodePicture(const Picture& picture, PictureFormat format)
{
    ByteArraySink sink;
    writePicture(picture, format, sink);
    return sink.take();
}

} // namespace huevane
