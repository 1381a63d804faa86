// SPDX-License-Identifier: MIT
// Writes the sample sheet. With --preview, also writes the sheet enlarged as a
// PNG picture, to look at the drawing.
//
//   huevane_make_sample samples/sample.bmp [--preview sheet.png [scale]]

#include "editor/model_text.h"
#include "model/demo/demo_export.h"
#include "model/sheet/geometry.h"
#include "tools/sample_sheet.h"

#include <QSaveFile>
#include <QTextStream>

namespace {

// Returns 1 so that main can report a problem and set its exit status in one statement.
int fail(const QString& text)
{
    QTextStream(stderr) << text << '\n';
    return 1;
}

// The sheet as a picture, every pixel a scale × scale square.
huevane::Picture enlarged(const QByteArray& sheet, int scale)
{
    namespace geo = huevane::geo;
    const auto* bytes = reinterpret_cast<const quint8*>(sheet.constData());
    huevane::Picture picture(geo::kSheetWidth * scale, geo::kSheetHeight * scale,
                             huevane::kDemoDotsPerMeter);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Integer division gives each sheet pixel its square: at scale 4, x 0..3 read column 0
            // and x 1023 reads column 255.
            const quint8 index = bytes[geo::pixelOffset(x / scale, y / scale)];
            // The pixel byte indexes the whole colour table, palette in the high four bits: 0x83
            // is colour 3 of palette 8, entry 131.
            const quint8* entry = bytes + geo::colorEntryOffset(index);
            picture.setPixel(x, y, huevane::toQRgb(huevane::entryColor(entry)));
        }
    }
    return picture;
}

// Sets error only when it returns false.
bool writeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    // Without the fallback, open fails where no temporary file can be made, rather than
    // overwriting path in place.
    file.setDirectWriteFallback(false);
    // The bytes reach path only at commit; a failed or short write returns before it, leaving an
    // existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return fail(
            QStringLiteral("usage: huevane_make_sample OUT.bmp [--preview OUT.png [SCALE]]"));
    const QByteArray sheet = huevane::sample::makeSampleSheet();
    QString error;
    // Written before the preview is looked at, so a bad scale still leaves the sheet on disk.
    if (!writeFile(QString::fromLocal8Bit(argv[1]), sheet, error))
        return fail(error);

    if (argc >= 4 && qstrcmp(argv[2], "--preview") == 0) {
        // toInt gives 0 for text that is not a number, which the range check below then refuses.
        const int scale = argc >= 5 ? QByteArray(argv[4]).toInt() : 4;
        if (scale < 1 || scale > 16)
            return fail(QStringLiteral("cannot make the preview"));
        const QByteArray png = huevane::toQByteArray(
            huevane::encodePicture(enlarged(sheet, scale), huevane::PictureFormat::Png));
        if (!writeFile(QString::fromLocal8Bit(argv[3]), png, error))
            return fail(error);
    }
    return 0;
}
