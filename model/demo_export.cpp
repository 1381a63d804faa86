#include "model/demo_export.h"

#include "model/huevane_error.h"

#include <QBuffer>

namespace huevane {

QByteArray encodePicture(const QImage& picture, const char* format)
{
    if (picture.isNull()) {
        throw HuevaneError(QStringLiteral("The demo picture has no pixels (its width or height "
                                          "is 0), so there is nothing to save."));
    }
    // Composed pictures already carry the resolution; only another picture
    // is copied to get it.
    QImage fixed = picture;
    if (fixed.dotsPerMeterX() != kDemoDotsPerMeter || fixed.dotsPerMeterY() != kDemoDotsPerMeter) {
        fixed.setDotsPerMeterX(kDemoDotsPerMeter);
        fixed.setDotsPerMeterY(kDemoDotsPerMeter);
    }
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
