// SPDX-License-Identifier: MIT
// The picture writers: BMP files byte for byte as the window and huevane-cli
// wrote them before the model had a writer of its own (the bytes of those
// files are pinned here by their SHA-256 and by a small golden file), the
// layout of a BMP written by hand, PNG files that decode to exactly the
// picture's pixels, indexed or RGB, and failures that say what went wrong.
// Saved as files, the pictures are streamed: the file holds exactly the bytes
// encoded in memory, the encoders hand over small pieces, never the whole
// file, and a save that fails half-way leaves the old file.

#include "editor/model_text.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "support/demo_sheet.h"
#include "support/error_text.h"
#include "support/file_size_limit.h"
#include "support/fixture_files.h"
#include "support/picture_file.h"
#include "support/sheet_builder.h"
#include "support/worked_example.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

namespace {

Picture composed(const QByteArray& sheet, const QByteArray& script)
{
    DemoComposer composer;
    return composer.compose(documentOf(sheet), parseScriptText(huevane::toBytes(script)), false)
        .picture;
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A picture of n distinct colours (n up to 2^24), in a pattern that repeats.
Picture manyColours(int width, int height, int n)
{
    Picture p(width, height, kDemoDotsPerMeter);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int k = (x * 7 + y * 13) % n;
            p.setPixel(x, y, rgb(k & 0xFF, (k >> 8) * 16 + 3, 255 - (k & 0x7F)));
        }
    return p;
}

// Seeded noise, which PNG can hardly make smaller: nearly every pixel a
// colour of its own (RGB), or with indexed one of 256 colours.
Picture noise(int width, int height, bool indexed = false)
{
    Picture p(width, height, kDemoDotsPerMeter);
    quint32 state = 2024;
    for (qint64 i = 0; i < p.pixelCount(); ++i) {
        state = state * 1664525u + 1013904223u;
        const int k = int(state >> 24);
        p.bits()[i] = indexed ? rgb(k, 255 - k, (3 * k) & 0xFF) : 0xFF000000u | (state >> 8);
    }
    return p;
}

// Counts what it is given, and keeps the size of the largest piece.
class PieceSink : public ByteSink
{
public:
    void write(const char*, std::ptrdiff_t n) override
    {
        total += n;
        largest = std::max(largest, n);
    }
    qint64 total = 0;
    std::ptrdiff_t largest = 0;
};

// Throws once more than limit bytes have been written.
class FailingSink : public ByteSink
{
public:
    explicit FailingSink(qsizetype limit) : m_limit(limit) {}
    void write(const char*, std::ptrdiff_t n) override
    {
        m_written += n;
        if (m_written > m_limit)
            throw HuevaneError("Cannot save: the disk is full.");
    }

private:
    qsizetype m_limit;
    qsizetype m_written = 0;
};

} // namespace

Q_DECLARE_METATYPE(huevane::Picture)
Q_DECLARE_METATYPE(huevane::PictureFormat)

class PictureWriterTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bmpAsBefore_data();
    void bmpAsBefore();
    void bmpGoldenFile();
    void bmpLayout();
    void pngDecodesToThePixels_data();
    void pngDecodesToThePixels();
    void emptyPictureRefused();
    void sinkFailurePassesThrough_data();
    void sinkFailurePassesThrough();
    void fileHoldsTheEncoding_data();
    void fileHoldsTheEncoding();
    void encodersHandOverPieces_data();
    void encodersHandOverPieces();
    void failureHalfWayKeepsOldFile_data();
    void failureHalfWayKeepsOldFile();
    void formatByName_data();
    void formatByName();
    void formatNamedOrRefused_data();
    void formatNamedOrRefused();
};

void PictureWriterTest::bmpAsBefore_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("digest");
    const QByteArray character = characterSheet();
    QTest::newRow("worked example")
        << character << QByteArray(kWorkedExampleScript)
        << QByteArray("8be6713d68682a183a75c737a7cfce5b0e982d04843e4d7766518ace51aca859");
    QTest::newRow("cells and portraits")
        << character
        << QByteArray("Col(3)\nBackground(123456)\nCopy(10,2,5,6,0,0,1)\nPortrait(5,0,1)")
        << QByteArray("5e0a915d0c99284a9ce9dc67581502252dc7ee55d9091b67985f0afb2fe46d17");
    QTest::newRow("whole sheet, every palette")
        << patternedSheet() << QByteArray("Col(3)\nCopy(0,0,256,488,0,0,1)")
        << QByteArray("3e7e28826504fe20801a5852a4679c8cfd9ea536428e8338371d87f1979629eb");
    // Widths 1 to 4: rows of 3, 6, 9 and 12 bytes filled to 4, 8, 12 and 12.
    const char* const narrow[] = {
        "a349af88a31cedaa095571a72895b7c37b332802f4184643b2d2c904e075938b",
        "e82ee598910904e00dd1f74a711c590c9553bae63ab09adcfc1a8873b87a6c38",
        "4d1cfceba7d4e83f2108c1c58efdad97f75e9e654aa082d2ad4e6bf5c6bdac5f",
        "508c4d0cd6903eb67f8aafda318f40d1593e0e54469fbddee8c9ee62daa4220f",
    };
    for (int w = 1; w <= 4; ++w) {
        QTest::addRow("%d pixels wide", w)
            << character << QStringLiteral("Palettes(1)\nCopy(10,5,%1,2,0,0,1)").arg(w).toLatin1()
            << QByteArray(narrow[w - 1]);
    }
}

void PictureWriterTest::bmpAsBefore()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, digest);
    QCOMPARE(sha256(toQByteArray(encodePicture(composed(sheet, script), PictureFormat::Bmp))),
             digest);
}

void PictureWriterTest::bmpGoldenFile()
{
    const QByteArray golden =
        readFixture(QStringLiteral(HUEVANE_SOURCE_DIR "/tests/golden/small_demo.bmp"));
    QCOMPARE(golden.size(), 174);
    const Picture p =
        composed(characterSheet(), "Palettes(1)\nBackground(102030)\nCopy(12,3,7,5,0,0,1)");
    QCOMPARE(toQByteArray(encodePicture(p, PictureFormat::Bmp)), golden);
}

void PictureWriterTest::bmpLayout()
{
    Picture p(3, 2, 3000);
    p.setPixel(0, 0, rgb(1, 2, 3));
    p.setPixel(1, 0, rgb(4, 5, 6));
    p.setPixel(2, 0, rgb(7, 8, 9));
    p.setPixel(0, 1, rgb(10, 11, 12));
    p.setPixel(1, 1, rgb(13, 14, 15));
    p.setPixel(2, 1, rgb(16, 17, 18));
    const QByteArray expected = QByteArray::fromHex(
        // file header: "BM", 78 bytes, reserved, pixels at 54
        "424d4e000000"
        "00000000"
        "36000000"
        // information header: 40 bytes, 3 × 2, 1 plane, 24 bits, no compression,
        // 24 bytes of rows, 3,000 × 3,000 dots per metre, no colour table
        "28000000"
        "03000000"
        "02000000"
        "0100"
        "1800"
        "00000000"
        "18000000"
        "b80b0000"
        "b80b0000"
        "00000000"
        "00000000"
        // the bottom row first, blue, green, red, filled to 12 bytes
        "0c0b0a0f0e0d121110000000"
        "030201060504090807000000");
    QCOMPARE(toQByteArray(encodePicture(p, PictureFormat::Bmp)), expected);
}

void PictureWriterTest::pngDecodesToThePixels_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("colorType"); // 3 indexed, 2 RGB
    QTest::newRow("worked example") << composed(characterSheet(), kWorkedExampleScript) << 3;
    QTest::newRow("one pixel") << composed(characterSheet(), "Palettes(1)\nCopy(10,5,1,1,0,0,1)")
                               << 3;
    // Few colours take fewer bits a pixel; rows that end within a byte.
    QTest::newRow("2 colours, 1 bit") << manyColours(13, 5, 2) << 3;
    QTest::newRow("3 colours, 2 bits") << manyColours(11, 6, 3) << 3;
    QTest::newRow("16 colours, 4 bits") << manyColours(9, 17, 16) << 3;
    QTest::newRow("17 colours, 8 bits") << manyColours(9, 17, 17) << 3;
    QTest::newRow("256 colours") << manyColours(40, 30, 256) << 3;
    QTest::newRow("257 colours") << manyColours(40, 30, 257) << 2;
    QTest::newRow("whole sheet, every palette")
        << composed(patternedSheet(), "Col(3)\nCopy(0,0,256,488,0,0,1)") << 2;
}

void PictureWriterTest::pngDecodesToThePixels()
{
    QFETCH(Picture, picture);
    QFETCH(int, colorType);
    const QByteArray png = toQByteArray(encodePicture(picture, PictureFormat::Png));
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(int(png[25]), colorType); // the colour type of the IHDR chunk
    const Picture decoded = decodePng(png);
    QCOMPARE(decoded.dotsPerMeter(), kDemoDotsPerMeter);
    const QString difference = pictureDifference(decoded, picture);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void PictureWriterTest::emptyPictureRefused()
{
    const QString message = QStringLiteral("The demo picture has no pixels (its width or height "
                                           "is 0), so there is nothing to save.");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png}) {
        QCOMPARE(errorOf([&] { encodePicture(Picture(0, 5, kDemoDotsPerMeter), format); }),
                 message);
        // As a file, before the path is looked at: no folder "missing" is needed.
        const QString path = dir.filePath(QStringLiteral("missing/empty.bmp"));
        QCOMPARE(errorOf([&] { writePictureFile(toUtf8(path), Picture(7, 0, 0), format); }),
                 message);
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }
}

void PictureWriterTest::sinkFailurePassesThrough_data()
{
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<int>("limit");
    QTest::newRow("BMP, in the headers") << PictureFormat::Bmp << 10;
    QTest::newRow("BMP, in the rows") << PictureFormat::Bmp << 5000;
    QTest::newRow("PNG, in the signature") << PictureFormat::Png << 3;
    QTest::newRow("PNG, in the pixels") << PictureFormat::Png << 2000;
}

void PictureWriterTest::sinkFailurePassesThrough()
{
    QFETCH(PictureFormat, format);
    QFETCH(int, limit);
    const Picture p = manyColours(300, 200, 1000);
    FailingSink sink(limit);
    QCOMPARE(errorOf([&] { writePicture(p, format, sink); }),
             QStringLiteral("Cannot save: the disk is full."));
}

void PictureWriterTest::fileHoldsTheEncoding_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<bool>("replaces"); // an older file is there first
    const Picture example = composed(characterSheet(), kWorkedExampleScript);
    for (const PictureFormat f : {PictureFormat::Bmp, PictureFormat::Png}) {
        const char* name = f == PictureFormat::Bmp ? "BMP" : "PNG";
        QTest::addRow("%s, worked example, new file", name) << example << f << false;
        QTest::addRow("%s, worked example, replaced", name) << example << f << true;
        QTest::addRow("%s, one pixel", name) << noise(1, 1) << f << false;
        // 3 × 7 bytes a row, filled to 24: rows that are not whole words.
        QTest::addRow("%s, 7 pixels wide", name) << noise(7, 5) << f << false;
        // Past the 256 KiB the writer gathers, with rows that straddle it.
        QTest::addRow("%s, noise 700 × 500", name) << noise(700, 500) << f << true;
        QTest::addRow("%s, 256 colours 1,000 × 600", name)
            << manyColours(1000, 600, 256) << f << false;
    }
}

void PictureWriterTest::fileHoldsTheEncoding()
{
    QFETCH(Picture, picture);
    QFETCH(PictureFormat, format);
    QFETCH(bool, replaces);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("demo.out"));
    if (replaces)
        writeFixture(path, QByteArray(300000, 'o'));
    writePictureFile(toUtf8(path), picture, format);
    QCOMPARE(readFixture(path), toQByteArray(encodePicture(picture, format)));
    QCOMPARE(entriesOf(dir.path()), QStringList{"demo.out"});
}

void PictureWriterTest::encodersHandOverPieces_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<PictureFormat>("format");
    for (const PictureFormat f : {PictureFormat::Bmp, PictureFormat::Png}) {
        const char* name = f == PictureFormat::Bmp ? "BMP" : "PNG";
        QTest::addRow("%s, RGB noise", name) << noise(2000, 1500) << f;
        QTest::addRow("%s, noise of 256 colours", name) << noise(2000, 1500, true) << f;
    }
}

// What saving a large picture holds besides the picture itself is a piece of
// the file at a time: no encoder gives its sink a large part of the file at
// once.
void PictureWriterTest::encodersHandOverPieces()
{
    QFETCH(Picture, picture);
    QFETCH(PictureFormat, format);
    PieceSink sink;
    writePicture(picture, format, sink);
    QCOMPARE(sink.total, encodePicture(picture, format).size());
    QVERIFY2(
        sink.largest <= 64 * 1024 && sink.largest * 40 < sink.total,
        qPrintable(QStringLiteral("%1 of %2 bytes at once").arg(sink.largest).arg(sink.total)));
}

void PictureWriterTest::failureHalfWayKeepsOldFile_data()
{
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<int>("limit"); // the file size at which the disk is full
    const Picture picture = noise(700, 500);
    for (const PictureFormat f : {PictureFormat::Bmp, PictureFormat::Png}) {
        const char* name = f == PictureFormat::Bmp ? "BMP" : "PNG";
        const int size = int(encodePicture(picture, f).size());
        QTest::addRow("%s, at the first gathered write", name) << f << 100000;
        QTest::addRow("%s, half-way", name) << f << size / 2;
        QTest::addRow("%s, at the last byte", name) << f << size - 1;
    }
}

void PictureWriterTest::failureHalfWayKeepsOldFile()
{
    QFETCH(PictureFormat, format);
    QFETCH(int, limit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("demo.out"));
    const QByteArray old = toQByteArray(encodePicture(manyColours(30, 20, 40), format));
    writeFixture(path, old);
    QString error;
    {
        FileSizeLimit full{rlim_t(limit)};
        error = errorOf([&] { writePictureFile(toUtf8(path), noise(700, 500), format); });
    }
    QCOMPARE(
        error,
        QStringLiteral("Cannot save \"%1\": File too large.").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readFixture(path), old);
    QCOMPARE(entriesOf(dir.path()), QStringList{"demo.out"});
}

void PictureWriterTest::formatByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureFormat>("format");
    QTest::newRow("png") << "demo.png" << PictureFormat::Png;
    QTest::newRow("PNG, any case") << "out/Demo.PnG" << PictureFormat::Png;
    QTest::newRow("bmp") << "demo.bmp" << PictureFormat::Bmp;
    QTest::newRow("anything else") << "demo.png.jpg" << PictureFormat::Bmp;
    QTest::newRow("no extension") << "png" << PictureFormat::Bmp;
    QTest::newRow("only the extension") << ".png" << PictureFormat::Png;
}

void PictureWriterTest::formatByName()
{
    QFETCH(QString, name);
    QFETCH(PictureFormat, format);
    QCOMPARE(pictureFormatFor(name.toStdString()), format);
}

void PictureWriterTest::formatNamedOrRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format"); // "png", "bmp", or empty: refused
    QTest::newRow("png") << "demo.png"
                         << "png";
    QTest::newRow("PNG, any case") << "out/Demo.PnG"
                                   << "png";
    QTest::newRow("BMP") << "demo.BMP"
                         << "bmp";
    QTest::newRow("jpg") << "demo.png.jpg"
                         << "";
    QTest::newRow("no extension") << "png"
                                  << "";
    QTest::newRow("a dot in the folder") << "out.png/demo"
                                         << "";
}

// What huevane-cli writes a picture as: only what its name says.
void PictureWriterTest::formatNamedOrRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    try {
        const PictureFormat named = namedPictureFormat(name.toStdString());
        QCOMPARE(named, format == "png" ? PictureFormat::Png : PictureFormat::Bmp);
        QVERIFY(!format.isEmpty());
    } catch (const HuevaneError& e) {
        QVERIFY2(format.isEmpty(), e.text().c_str());
        QCOMPARE(QString::fromStdString(e.text()),
                 "\"" + name + "\" has no picture extension: use .bmp or .png.");
    }
}

QTEST_GUILESS_MAIN(PictureWriterTest)
#include "picture_writer_test.moc"
