#include "model/demo/demo_export.h"

#include "model/huevane_error.h"
#include "model/io/bmp_writer.h"
#include "model/io/png_writer.h"
#include "model/io/safe_file.h"

namespace huevane {

void requirePixels(const Picture& picture)
{
    if (picture.isNull()) {
        throw HuevaneError(QStringLiteral("The demo picture has no pixels (its width or height "
                                          "is 0), so there is nothing to save."));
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

void writePictureFile(const QString& path, const Picture& picture, PictureFormat format)
{
    // An empty picture is refused before the path is looked at, as when it
    // was encoded first.
    requirePixels(picture);
    SafeFileWriter file(path);
    writePicture(picture, format, file);
    file.commit();
}

QByteArray encodePicture(const Picture& picture, PictureFormat format)
{
    ByteArraySink sink;
    writePicture(picture, format, sink);
    return sink.take();
}

} // namespace huevane
