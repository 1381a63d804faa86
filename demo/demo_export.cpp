#include "demo/demo_export.h"

#include "sheet/huevane_error.h"

#include <QBuffer>

namespace huevane {

namespace {
constexpr int kDotsPerMeter = 2835;
} // namespace

QByteArray encodePicture(const QImage& picture, const char* format)
{
    if (picture.isNull()) {
        throw HuevaneError(QStringLiteral("The demo picture has no pixels (its width or height "
                                          "is 0), so there is nothing to save."));
    }
    // A fixed resolution, 72 dots per inch as the sheets have, so the same
    // picture gives the same file in the window and on the command line.
    QImage fixed = picture;
    fixed.setDotsPerMeterX(kDotsPerMeter);
    fixed.setDotsPerMeterY(kDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!fixed.save(&buffer, format)) {
        throw HuevaneError(QStringLiteral("The demo picture of %1 × %2 pixels could not be "
                                          "encoded as %3.")
                               .arg(picture.width())
                               .arg(picture.height())
                               .arg(QString::fromLatin1(format)));
    }
    return bytes;
}

} // namespace huevane
