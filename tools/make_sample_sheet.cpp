// Writes the sample sheet. With --preview, also writes the sheet enlarged as a
// PNG picture, to look at the drawing.
//
//   huevane_make_sample samples/sample.bmp [--preview sheet.png [scale]]

#include "tools/sample_sheet.h"

#include <QImage>
#include <QSaveFile>
#include <QTextStream>

namespace {

int fail(const QString& text)
{
    QTextStream(stderr) << text << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return fail(
            QStringLiteral("usage: huevane_make_sample OUT.bmp [--preview OUT.png [SCALE]]"));
    const QByteArray sheet = huevane::sample::makeSampleSheet();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QSaveFile file(out);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(sheet) != sheet.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(out, file.errorString()));

    if (argc >= 4 && qstrcmp(argv[2], "--preview") == 0) {
        const int scale = argc >= 5 ? QByteArray(argv[4]).toInt() : 4;
        QImage picture = QImage::fromData(sheet, "BMP");
        if (picture.isNull() || scale < 1 || scale > 16)
            return fail(QStringLiteral("cannot make the preview"));
        picture =
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString png = QString::fromLocal8Bit(argv[3]);
        if (!picture.save(png, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(png));
    }
    return 0;
}
