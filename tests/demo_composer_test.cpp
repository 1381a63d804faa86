// SPDX-License-Identifier: MIT
// The demo composer: used palettes, the key colour, Copy and Portrait, the
// layout after the first pass, the Demo panel's sizes, the picture cut to
// W × H, the mended faults, and a golden picture of a sample script. (The Demo
// panel's sizes for a picture are the window's: demo_panel_layout_test.)

#include "editor/model_text.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/byte_shuffle.h"
#include "model/sheet/sheet_format.h"
#include "support/demo_sheet.h"
#include "support/error_text.h"
#include "support/fixture_files.h"
#include "support/picture_file.h"
#include "support/reference_demo.h"
#include "support/sheet_builder.h"
#include "support/worked_example.h"

#include <QtTest>

using namespace huevane;
using namespace testsupport;

namespace {

constexpr PixelRgb kWhite = 0xFFFFFFFFu;

DemoResult composeText(const QByteArray& sheet, const QByteArray& script, bool oldMode = false)
{
    DemoComposer composer;
    return composer.compose(documentOf(sheet), parseScriptText(huevane::toBytes(script)), oldMode);
}

// The colour of entry e of sheet's table, as a picture shows it.
PixelRgb entryPixel(const QByteArray& sheet, int e)
{
    return toQRgb(documentOf(sheet).color(e));
}

QString composeError(const QByteArray& sheet, const QByteArray& script)
{
    return errorOf([&] { composeText(sheet, script); });
}

// A sheet with all 16 palettes black but those given, each of which gets one
// colour in entry 16p + 1.
QByteArray sheetUsing(std::initializer_list<int> palettes)
{
    QByteArray sheet = characterSheet();
    for (int e = 0; e < 256; ++e)
        setEntry(sheet, e, 0, 0, 0);
    for (int p : palettes)
        setEntry(sheet, 16 * p + 1, 10 + p, 20 + p, 30 + p);
    return sheet;
}

// The character sheet stored top-down (negative height in its header).
QByteArray topDownSheet()
{
    const QByteArray up = characterSheet();
    QByteArray down = up;
    for (int r = 0; r < 488; ++r)
        std::memcpy(down.data() + 1078 + 256 * r, up.constData() + 1078 + 256 * (487 - r), 256);
    putU32(down, 22, quint32(-488));
    return down;
}

QByteArray smallSheet(int width, int height)
{
    QByteArray sheet = characterSheet().left(1078) + QByteArray(((width + 3) & ~3) * height, 0);
    const QByteArray header = blankSheet(width, height);
    sheet.replace(0, 54, header.left(54));
    for (qsizetype i = 1078; i < sheet.size(); ++i)
        sheet[i] = char((i * 5) % 8);
    return sheet;
}

// The sheet, script and mode of the current row of a table.
struct RowDemo
{
    SheetDocument document;
    DemoScript script;
    bool oldMode = false;
};

RowDemo rowDemo()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, script);
    QFETCH(bool, oldMode);
    return {documentOf(sheet), parseScriptText(huevane::toBytes(script)), oldMode};
}

// Where two files' bytes first differ, or empty when they are the same.
QString byteDifference(const Bytes& file, const Bytes& expected)
{
    if (file.size() != expected.size())
        return QStringLiteral("%1 bytes, not %2").arg(file.size()).arg(expected.size());
    const auto differ = std::mismatch(file.begin(), file.end(), expected.begin());
    if (differ.first == file.end())
        return {};
    return QStringLiteral("byte %1 differs").arg(differ.first - file.begin());
}

// The patterned sheet (every byte value in its pixels) with only count
// different colours in its table, the others all the last of them.
QByteArray patternedSheetOf(int count)
{
    QByteArray sheet = patternedSheet();
    for (int e = 0; e < 256; ++e)
        setEntry(sheet, e, std::min(e, count - 1), 100, 7);
    return sheet;
}

// Draws without the masked stores while it lives, even when a check returns.
struct WithoutMaskedStores
{
    WithoutMaskedStores() { allowMaskedByteStores(false); }
    ~WithoutMaskedStores() { allowMaskedByteStores(true); }
    WithoutMaskedStores(const WithoutMaskedStores&) = delete;
    WithoutMaskedStores& operator=(const WithoutMaskedStores&) = delete;
};

QString goldenPath()
{
    return QStringLiteral(HUEVANE_SOURCE_DIR "/tests/golden/example_character.png");
}

} // namespace

class DemoComposerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matchesStepByStepComposition_data();
    void matchesStepByStepComposition();
    void matchesStepByStepWithoutMaskedStores_data();
    void matchesStepByStepWithoutMaskedStores();
    void bmpCanvasHoldsPicturesFile_data();
    void bmpCanvasHoldsPicturesFile();
    void bmpRowsAlikeWithoutMaskedStores_data();
    void bmpRowsAlikeWithoutMaskedStores();
    void indexCanvasHoldsPicturesPng_data();
    void indexCanvasHoldsPicturesPng();
    void recomposeMatchesCompose_data();
    void recomposeMatchesCompose();
    void recomposeOverlappingCells();
    void recomposeFailureKeepsPicture();
    void workedExampleLayout();
    void onePaletteMinimumWidths();
    void tenColumnsThreePalettes();
    void portraitPaletteAloneMakesPaletteUsed();
    void paletteLimit();
    void keyAndColorZero();
    void scaleThreeAndZero();
    void portraitScaleTwoRotation();
    void oldPortraitMode();
    void noUsedPaletteGivesWholeCanvas();
    void widePictureIsWhiteBeyondCanvas();
    void zeroColumnsRefused();
    void hugeValuesRefusedOrBounded_data();
    void hugeValuesRefusedOrBounded();
    void drawingLimit();
    void outsideSheetSkipped();
    void portraitScratchStartsWhite();
    void demoStreamKeepsDocumentApart();
    void goldenPicture();
};

void DemoComposerTest::matchesStepByStepComposition_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("oldMode");

    const QByteArray character = characterSheet();
    const QByteArray example = testsupport::kWorkedExampleScript;
    QByteArray keyed = character;
    setEntry(keyed, 16 * 2, 90, 90, 90);      // palette 2 keeps colour 0
    setEntry(keyed, 16 * 1 + 3, 30, 11, 176); // an exact key colour in palette 1
    setEntry(keyed, 16 * 9 + 2, 30, 11, 176); // and in portrait palette 9

    QTest::newRow("worked example") << character << example << false;
    QTest::newRow("worked example, old portrait mode") << character << example << true;
    QTest::newRow("worked example, top-down sheet") << topDownSheet() << example << false;
    QTest::newRow("keys and colour 0")
        << keyed << QByteArray("Col(3)\nCopy(0,0,64,80,0,0,1)\nPortrait(64,0,1)") << false;
    QTest::newRow("whole sheet, all palettes")
        << patternedSheet() << QByteArray("Col(3)\nCopy(0,0,256,488,0,0,1)") << false;
    QTest::newRow("block past the sheet's edges")
        << character << QByteArray("Copy(250,480,20,20,0,0,2)") << false;
    QTest::newRow("later over earlier")
        << character
        << QByteArray("Copy(0,0,32,40,0,0,3)\nCopy(8,8,16,16,10,10,1)\nPortrait(40,40,1)\nCopy(0,0,"
                      "32,40,50,50,1)")
        << false;
    // The composer draws only the last of identical commands; what the earlier
    // ones drew in between is drawn over again.
    QTest::newRow("repeated commands")
        << character
        << QByteArray("Copy(0,0,32,40,0,0,2)\nPortrait(10,10,1)\nCopy(0,40,32,40,4,4,1)\n"
                      "Copy(0,0,32,40,0,0,2)\nPortrait(10,10,1,7,7)\nCopy(0,40,32,40,4,4,1)\n"
                      "Copy(0,0,32,40,0,0,2)")
        << false;
    QTest::newRow("grid with paddings")
        << character
        << QByteArray("Col(3)\nXPadding(0)\nYPadding(5)\nCopy(0,0,32,40,0,0,1)\nPortrait(32,0,2)")
        << false;
    QTest::newRow("portrait scales")
        << character << QByteArray("Portrait(5,3,1)\nPortrait(0,60,3)\nPortrait(0,0,0)") << false;
    QTest::newRow("cells past the right edge")
        << character << QByteArray("Col(2)\nCopy(0,0,64,40,2000,0,1)") << false;
    QTest::newRow("cells past the bottom edge")
        << character << QByteArray("Copy(0,0,32,40,0,4070,1)\nPalettes(2)") << false;
    QTest::newRow("scale 0 with background")
        << character << QByteArray("Background(FF8000)\nCopy(0,0,10,10,3,4,0)\nCopy(0,0,4,4,0,0,1)")
        << false;
    QTest::newRow("small sheet") << smallSheet(40, 30)
                                 << QByteArray("Col(2)\nCopy(30,20,20,20,0,0,2)\nPortrait(0,0,1)")
                                 << false;
    QTest::newRow("sheet cutting the portrait")
        << smallSheet(100, 470) << QByteArray("Portrait(0,0,2)\nCopy(90,460,20,20,64,0,1)")
        << false;
    QTest::newRow("odd sheet width")
        << smallSheet(5, 3) << QByteArray("Copy(0,0,9,9,1,1,3)") << false;
    QTest::newRow("doubled blocks of odd widths")
        << character << QByteArray("Copy(0,0,31,40,0,0,2)\nCopy(3,5,13,30,70,0,2)") << false;
    QTest::newRow("large scale") << character << QByteArray("Palettes(2)\nCopy(10,10,3,2,1,2,150)")
                                 << false;
}

void DemoComposerTest::matchesStepByStepComposition()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, script);
    QFETCH(bool, oldMode);
    const DemoScript parsed = parseScriptText(huevane::toBytes(script));
    const Reference ref = referenceDemo(sheet, parsed, oldMode);
    QVERIFY(ref.error.isEmpty());
    const DemoResult result = composeText(sheet, script, oldMode);
    QCOMPARE(result.layout.width, ref.width);
    QCOMPARE(result.layout.height, ref.height);
    QCOMPARE(result.layout.cellOrigin, ref.origin);
    QCOMPARE(QSize(result.picture.width(), result.picture.height()), QSize(ref.width, ref.height));
    QCOMPARE(result.picture.dotsPerMeter(), kDemoDotsPerMeter);
    const QString difference = pictureDifference(result.picture, ref.picture);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void DemoComposerTest::matchesStepByStepWithoutMaskedStores_data()
{
    matchesStepByStepComposition_data();
}

// Where the processor has masked stores, the picture drawn without them (as
// on a processor that has none) is the step-by-step picture all the same, as
// it is with them.
void DemoComposerTest::matchesStepByStepWithoutMaskedStores()
{
    if (!hasMaskedByteStores())
        QSKIP("this processor has no masked stores");
    const WithoutMaskedStores without;
    matchesStepByStepComposition();
}

void DemoComposerTest::bmpCanvasHoldsPicturesFile_data()
{
    matchesStepByStepComposition_data();
    QTest::newRow("no palette in use, the whole canvas")
        << sheetUsing({}) << QByteArray(testsupport::kWorkedExampleScript) << false;
    QTest::newRow("no pixels") << sheetUsing({1}) << QByteArray("Copy(0,0,0,0,0,0,1)") << false;
    QTest::newRow("one pixel") << sheetUsing({1}) << QByteArray("Copy(0,0,1,1,0,0,1)") << false;
}

// Drawn straight into a BMP file's rows, a picture gives the bytes that
// writing it gives; the canvas is kept from a larger picture, as a batch's
// thread keeps it, so that nothing of that one may show.
void DemoComposerTest::bmpCanvasHoldsPicturesFile()
{
    const RowDemo row = rowDemo();
    DemoComposer composer;
    const DemoResult result = composer.compose(row.document, row.script, row.oldMode);

    BmpCanvas canvas; // first the whole canvas in another background
    composer.composeBmp(
        documentOf(sheetUsing({})),
        parseScriptText(huevane::toBytes("Background(123456)\nCopy(0,0,1,1,0,0,1)")), false,
        canvas);
    QVERIFY(canvas.width() * canvas.height() >= result.picture.width() * result.picture.height());
    const DemoLayout layout = composer.composeBmp(row.document, row.script, row.oldMode, canvas);
    QCOMPARE(layout.width, result.layout.width);
    QCOMPARE(layout.height, result.layout.height);
    QCOMPARE(layout.cellOrigin, result.layout.cellOrigin);
    QCOMPARE(canvas.isNull(), result.picture.isNull());
    if (result.picture.isNull())
        return;
    const Bytes file(canvas.file(), canvas.file() + canvas.fileSize());
    const QString difference =
        byteDifference(file, encodePicture(result.picture, PictureFormat::Bmp));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void DemoComposerTest::bmpRowsAlikeWithoutMaskedStores_data()
{
    bmpCanvasHoldsPicturesFile_data();
}

// Where the processor has byte-masked stores, the rows drawn without them (as
// on a processor that has none) are the same bytes.
void DemoComposerTest::bmpRowsAlikeWithoutMaskedStores()
{
    if (!hasMaskedByteStores())
        QSKIP("this processor has no byte-masked stores");
    const RowDemo row = rowDemo();
    DemoComposer composer;
    BmpCanvas masked;
    composer.composeBmp(row.document, row.script, row.oldMode, masked);
    BmpCanvas shuffled;
    allowMaskedByteStores(false);
    composer.composeBmp(row.document, row.script, row.oldMode, shuffled);
    allowMaskedByteStores(true);
    QCOMPARE(shuffled.isNull(), masked.isNull());
    if (masked.isNull())
        return;
    QCOMPARE(shuffled.fileSize(), masked.fileSize());
    const QString difference =
        byteDifference(Bytes(shuffled.file(), shuffled.file() + shuffled.fileSize()),
                       Bytes(masked.file(), masked.file() + masked.fileSize()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void DemoComposerTest::indexCanvasHoldsPicturesPng_data()
{
    bmpCanvasHoldsPicturesFile_data();
    const QByteArray whole("Col(3)\nCopy(0,0,256,488,0,0,1)");
    QTest::newRow("two colours, one bit a pixel")
        << sheetUsing({1}) << QByteArray("Background(000000)\nCopy(0,0,256,488,0,0,1)") << false;
    QTest::newRow("three colours, two bits a pixel")
        << sheetUsing({1}) << QByteArray("Copy(0,0,256,488,0,0,1)\nCopy(0,0,8,8,300,0,1)") << false;
    // The sheet's 253 colours, the background and white.
    QTest::newRow("255 colours numbered") << patternedSheetOf(253) << whole << false;
    QTest::newRow("255 colours numbered, old portrait mode")
        << patternedSheetOf(253) << whole << true;
    // Written by writePng all the same, from a picture.
    QTest::newRow("256 colours numbered") << patternedSheetOf(254) << whole << false;
    QTest::newRow("more colours than numbers, fewer in the picture")
        << patternedSheet() << QByteArray("Col(8)\nCopy(0,0,4,4,0,0,1)") << false;
    QTest::newRow("too large to compress whole")
        << sheetUsing({1}) << QByteArray("Copy(0,0,256,488,0,0,6)") << false;
}

// Drawn straight into an indexed PNG's rows, a picture gives the bytes that
// writing it as PNG gives, the canvas kept from a larger picture in other
// colours; the composer declines what writePng does not write from such
// rows (more colours than the canvas numbers, the whole canvas and other
// pictures too large to compress whole), leaving the canvas null.
void DemoComposerTest::indexCanvasHoldsPicturesPng()
{
    const RowDemo row = rowDemo();
    DemoComposer composer;
    const DemoResult result = composer.compose(row.document, row.script, row.oldMode);

    IndexCanvas canvas;
    const QByteArray larger("Background(123456)\nPalettes(1)\nCopy(0,0,256,488,0,0,3)\n"
                            "Copy(0,0,1,1,900,0,1)");
    QVERIFY(composer.composeIndexed(documentOf(characterSheet()),
                                    parseScriptText(huevane::toBytes(larger)), false, canvas));
    const QStringList declined = {
        "whole sheet, all palettes", "no palette in use, the whole canvas", "256 colours numbered",
        "more colours than numbers, fewer in the picture", "too large to compress whole"};
    const std::optional<DemoLayout> layout =
        composer.composeIndexed(row.document, row.script, row.oldMode, canvas);
    QCOMPARE(layout.has_value(), !declined.contains(QTest::currentDataTag()));
    if (!layout) {
        QVERIFY(canvas.isNull());
        return;
    }
    QCOMPARE(layout->width, result.layout.width);
    QCOMPARE(layout->height, result.layout.height);
    QCOMPARE(layout->cellOrigin, result.layout.cellOrigin);
    QCOMPARE(canvas.isNull(), result.picture.isNull());
    if (result.picture.isNull())
        return;
    ByteArraySink drawn;
    canvas.write(drawn);
    {
        Bytes b = drawn.take();
        qDebug() << "depth" << b[24] << canvas.colorCount();
        drawn.write((const char*)b.data(), b.size());
    }
    const QString difference =
        byteDifference(drawn.take(), encodePicture(result.picture, PictureFormat::Png));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void DemoComposerTest::recomposeMatchesCompose_data()
{
    bmpCanvasHoldsPicturesFile_data();
}

namespace {

// The edits a live demo follows, one after another: colours of the palettes
// the cells draw with, keys made and taken back, pixel bytes, a palette no
// longer in use and in use again, and nothing at all.
QList<std::function<void(QByteArray&)>> liveEdits()
{
    const auto pixelByte = [](qsizetype at) {
        return [at](QByteArray& s) {
            s[1078 + at % (s.size() - 1078)] = char(s[1078 + at % (s.size() - 1078)] ^ 0x03);
        };
    };
    return {
        [](QByteArray& s) { setEntry(s, 16 * 1 + 1, 200, 100, 50); },
        [](QByteArray& s) { setEntry(s, 0, 0, 0, 0); },
        [](QByteArray& s) { setEntry(s, 0, 8, 16, 24); },
        [](QByteArray& s) { setEntry(s, 16 * 9 + 2, 30, 11, 176); },
        [](QByteArray& s) { setEntry(s, 16 * 3 + 7, 1, 2, 3); },
        [](QByteArray&) {},
        [](QByteArray& s) { setEntry(s, 16 * 15 + 4, 9, 9, 9); },
        pixelByte(1),
        pixelByte(256 * 487 + 3),
        pixelByte(256 * 20 + 40),
        [](QByteArray& s) {
            for (int e : {16 * 2, 16 * 10})
                for (int k = 0; k < 16; ++k)
                    setEntry(s, e + k, 0, 0, 0);
        },
        [](QByteArray& s) { setEntry(s, 16 * 10 + 5, 70, 80, 90); },
        [](QByteArray& s) { setEntry(s, 16 * 4 + 1, 250, 250, 250); },
    };
}

// Composed again after each edit, the picture is what a composition of the
// sheet as it is gives, and nothing changed outside the part it answers.
void checkLiveEdits(QByteArray sheet, const DemoScript& parsed, bool oldMode)
{
    DemoComposer live;
    DemoResult shown;
    int step = 0;
    for (const auto& edit : liveEdits()) {
        edit(sheet);
        const Picture before = shown.picture;
        const PictureRect changed = live.recompose(documentOf(sheet), parsed, oldMode, shown);
        const DemoResult expected = DemoComposer().compose(documentOf(sheet), parsed, oldMode);
        QCOMPARE(shown.layout.width, expected.layout.width);
        QCOMPARE(shown.layout.height, expected.layout.height);
        QCOMPARE(shown.layout.cellOrigin, expected.layout.cellOrigin);
        QCOMPARE(shown.layout.usedPalettes, expected.layout.usedPalettes);
        QCOMPARE(shown.picture.isNull(), expected.picture.isNull());
        const QString difference = pictureDifference(shown.picture, expected.picture);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(difference)));
        if (before.size() == shown.picture.size()) {
            const QRect inside(changed.x, changed.y, changed.width, changed.height);
            for (int y = 0; y < shown.picture.height(); ++y)
                for (int x = 0; x < shown.picture.width(); ++x)
                    if (!inside.contains(x, y) && before.pixel(x, y) != shown.picture.pixel(x, y))
                        QFAIL(qPrintable(
                            QStringLiteral("step %1: (%2, %3) changed outside %4, %5, %6 × %7")
                                .arg(step)
                                .arg(x)
                                .arg(y)
                                .arg(changed.x)
                                .arg(changed.y)
                                .arg(changed.width)
                                .arg(changed.height)));
        }
        ++step;
    }
}

} // namespace

void DemoComposerTest::recomposeMatchesCompose()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, script);
    QFETCH(bool, oldMode);
    checkLiveEdits(sheet, parseScriptText(huevane::toBytes(script)), oldMode);
}

// Cells that overlap, or a command that draws outside its cell, make every
// composition whole.
void DemoComposerTest::recomposeOverlappingCells()
{
    DemoScript overlapping = parseScriptText(huevane::toBytes("Col(3)\nCopy(0,0,32,40,0,0,1)"));
    overlapping.xPadding = -20;
    checkLiveEdits(characterSheet(), overlapping, false);
    DemoScript outside =
        parseScriptText(huevane::toBytes("Col(3)\nCopy(0,0,32,40,6,0,1)\nPortrait(40,0,1)"));
    outside.commands[0].values[4] = -5;
    checkLiveEdits(characterSheet(), outside, false);
}

// A script that cannot be composed leaves the picture shown as it was.
void DemoComposerTest::recomposeFailureKeepsPicture()
{
    const QByteArray sheet = characterSheet();
    DemoComposer live;
    DemoResult shown;
    live.recompose(documentOf(sheet), parseScriptText(huevane::toBytes(kWorkedExampleScript)),
                   false, shown);
    const Picture before = shown.picture;
    const PixelRgb* pixels = shown.picture.bits();
    QVERIFY_THROWS_EXCEPTION(
        HuevaneError,
        live.recompose(documentOf(sheet),
                       parseScriptText(huevane::toBytes("Col(256)\nCopy(0,0,8,8,0,0,1)")), false,
                       shown));
    QCOMPARE(shown.picture.bits(), pixels);
    QVERIFY(shown.picture == before);
    QCOMPARE(shown.layout.width, before.width());
}

void DemoComposerTest::workedExampleLayout()
{
    const DemoResult r = composeText(characterSheet(), testsupport::kWorkedExampleScript);
    const DemoLayout& l = r.layout;
    QCOMPARE(l.usedCount, 6);
    QCOMPARE(l.extentX, 160);
    QCOMPARE(l.extentY, 80);
    const std::array<std::int64_t, 16> origins = {0, 168, 336, 504, 0,  168, 336, 504,
                                                  0, 0,   0,   0,   82, 82,  82,  82};
    QCOMPARE(l.cellOrigin, origins);
    QCOMPARE(l.width, 664);
    QCOMPARE(l.height, 162);
    QVERIFY(l.laidOut);
    QCOMPARE(QSize(r.picture.width(), r.picture.height()), QSize(664, 162));
    // Dark grey between the cells, and where the cells leave room.
    QCOMPARE(r.picture.pixel(163, 10), rgb(0x30, 0x30, 0x30));
    QCOMPARE(r.picture.pixel(600, 120), rgb(0x30, 0x30, 0x30));
}

void DemoComposerTest::onePaletteMinimumWidths()
{
    const DemoResult r = composeText(sheetUsing({0}), "Copy(0,0,32,40,0,0,1)");
    QCOMPARE(r.layout.usedCount, 1);
    QCOMPARE(r.layout.width, 32);
    QCOMPARE(r.layout.height, 40);
    QCOMPARE(QSize(r.picture.width(), r.picture.height()), QSize(32, 40));
}

void DemoComposerTest::tenColumnsThreePalettes()
{
    QByteArray sheet = characterSheet();
    for (int p : {3, 4, 5, 11, 12, 13})
        for (int k = 0; k < 16; ++k)
            setEntry(sheet, 16 * p + k, 0, 0, 0);
    const DemoResult r = composeText(sheet, "Col(10)\nCopy(0,0,32,40,1,0,1)");
    QCOMPARE(r.layout.usedCount, 3);
    QCOMPARE(r.layout.extentX, 33);
    QCOMPARE(r.layout.width, 3 * (33 + 2) - 2);
    QCOMPARE(r.layout.height, 40);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(r.layout.cellOrigin[size_t(k)], 35 * k);
        QCOMPARE(r.layout.cellOrigin[size_t(8 + k)], 0);
        QCOMPARE(r.layout.usedPalettes[size_t(k)], quint8(k));
        // Cell k shows the shirt colour of palette k.
        QCOMPARE(r.picture.pixel(35 * k + 1 + 15, 20), entryPixel(sheet, 16 * k + 3));
    }
}

void DemoComposerTest::portraitPaletteAloneMakesPaletteUsed()
{
    const DemoResult r = composeText(sheetUsing({0, 13}), "Col(8)\nCopy(0,0,1,1,0,0,1)");
    QCOMPARE(r.layout.usedCount, 2);
    QCOMPARE(r.layout.usedPalettes[0], quint8(0));
    QCOMPARE(r.layout.usedPalettes[1], quint8(5));
}

void DemoComposerTest::paletteLimit()
{
    const QByteArray sheet = patternedSheet();
    QCOMPARE(composeText(sheet, "Col(8)\nPalettes(3)\nCopy(0,0,1,1,0,0,1)").layout.usedCount, 3);
    QCOMPARE(composeText(sheet, "Col(8)\nPalettes(12)\nCopy(0,0,1,1,0,0,1)").layout.width,
             4 * 3 - 2);
    // "Palettes(" 8 leaves no cell: the whole canvas.
    const DemoResult none = composeText(sheet, "Palettes(8)\nCopy(0,0,1,1,0,0,1)");
    QVERIFY(!none.layout.laidOut);
    QCOMPARE(QSize(none.picture.width(), none.picture.height()),
             QSize(kCanvasWidth, kCanvasHeight));
}

void DemoComposerTest::keyAndColorZero()
{
    QByteArray sheet = sheetUsing({0, 1});
    setEntry(sheet, 16, 50, 60, 70); // palette 1's colour 0 is not black
    setEntry(sheet, 5, 30, 11, 176); // an exact key colour in palette 0
    setEntry(sheet, 16 + 5, 30, 11, 176);
    setPixel(sheet, 0, 0, 0x00); // colour 0
    setPixel(sheet, 1, 0, 0x05); // the key colour
    setPixel(sheet, 2, 0, 0x01); // a colour
    const DemoResult r =
        composeText(sheet, "Col(2)\nXPadding(0)\nBackground(0000FF)\nCopy(0,0,3,1,0,0,1)");
    const PixelRgb blue = rgb(0, 0, 255);
    QCOMPARE(r.picture.pixel(0, 0), blue); // palette 0: colour 0 is the key
    QCOMPARE(r.picture.pixel(1, 0), blue); // the key colour is skipped
    QCOMPARE(r.picture.pixel(2, 0), rgb(10, 20, 30));
    QCOMPARE(r.picture.pixel(3, 0), rgb(50, 60, 70)); // palette 1: colour 0 drawn
    QCOMPARE(r.picture.pixel(4, 0), blue);            // the key colour again
    QCOMPARE(r.picture.pixel(5, 0), rgb(11, 21, 31));
}

void DemoComposerTest::scaleThreeAndZero()
{
    QByteArray sheet = sheetUsing({0});
    setEntry(sheet, 2, 1, 2, 3);
    setPixel(sheet, 10, 20, 0x01);
    setPixel(sheet, 11, 20, 0x02);
    const DemoResult r = composeText(sheet, "Copy(10,20,2,1,1,1,3)\nCopy(10,20,2,1,30,40,0)");
    // Scale 0 draws nothing but reaches to (30, 40).
    QCOMPARE(r.layout.extentX, 30);
    QCOMPARE(r.layout.extentY, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x) {
            PixelRgb expected = rgb(0, 0, 0);
            if (y >= 1 && y < 4 && x >= 1 && x < 4)
                expected = rgb(10, 20, 30);
            else if (y >= 1 && y < 4 && x >= 4 && x < 7)
                expected = rgb(1, 2, 3);
            QCOMPARE(r.picture.pixel(x, y), expected);
        }
}

void DemoComposerTest::portraitScaleTwoRotation()
{
    QByteArray sheet = sheetUsing({0, 8});
    for (int k = 1; k < 16; ++k)
        setEntry(sheet, 128 + k, 8 * k, 255 - 8 * k, 3 * k);
    // Every upright pixel (px, py) gets its own colour index, key positions too.
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 32; ++px)
            setPortraitPixel(sheet, px, py, (px + 3 * py) % 16);
    const DemoResult r = composeText(sheet, "Portrait(4,6,2)");
    QCOMPARE(r.layout.width, 4 + 64);
    QCOMPARE(r.layout.height, 6 + 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x) {
            const int k = (x / 2 + 3 * (y / 2)) % 16;
            const PixelRgb expected = k == 0 ? kWhite : entryPixel(sheet, 128 + k);
            QCOMPARE(r.picture.pixel(4 + x, 6 + y), expected);
        }
    QCOMPARE(r.picture.pixel(3, 6), rgb(0, 0, 0));
    QCOMPARE(r.picture.pixel(4, 5), rgb(0, 0, 0));
}

void DemoComposerTest::oldPortraitMode()
{
    QByteArray sheet = sheetUsing({2, 10});
    setEntry(sheet, 16 * 2 + 4, 1, 1, 1);    // sprite palette 2, colour 4
    setEntry(sheet, 16 * 10 + 4, 200, 0, 0); // portrait palette 10, colour 4
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 32; ++px)
            setPortraitPixel(sheet, px, py, 4);
    const QByteArray script = "Portrait(0,0,1)";
    QCOMPARE(composeText(sheet, script, false).picture.pixel(5, 5), rgb(200, 0, 0));
    // The old-layout block gets the portrait palette; the new-layout block that
    // the portrait is read from keeps the sprite palette.
    QCOMPARE(composeText(sheet, script, true).picture.pixel(5, 5), rgb(1, 1, 1));
}

void DemoComposerTest::noUsedPaletteGivesWholeCanvas()
{
    const DemoResult r = composeText(sheetUsing({}), "Background(00FF00)\nCopy(0,0,32,40,0,0,1)");
    QVERIFY(!r.layout.laidOut);
    QCOMPARE(r.layout.usedCount, 0);
    QCOMPARE(QSize(r.picture.width(), r.picture.height()), QSize(2048, 4096));
    Picture expected(2048, 4096, kDemoDotsPerMeter);
    expected.fill(rgb(0, 255, 0));
    QCOMPARE(r.picture, expected);
    // Without any document too, as before the first sheet is opened.
    DemoComposer composer;
    const DemoResult empty =
        composer.compose(SheetDocument(), parseScriptText("Copy(0,0,1,1,0,0,1)"), false);
    QCOMPARE(QSize(empty.picture.width(), empty.picture.height()), QSize(2048, 4096));
}

void DemoComposerTest::widePictureIsWhiteBeyondCanvas()
{
    const QByteArray sheet = patternedSheet();
    const DemoResult r = composeText(sheet, "Col(4)\nPalettes(4)\nCopy(0,0,200,100,0,0,3)");
    QCOMPARE(r.layout.extentX, 600);
    QCOMPARE(r.layout.width, 2406);
    QCOMPARE(r.layout.height, 300);
    QCOMPARE(r.layout.cellOrigin[3], 1806);
    for (int y = 0; y < 300; ++y)
        for (int x = 2048; x < 2406; ++x)
            QCOMPARE(r.picture.pixel(x, y), kWhite);
    // The fourth cell, palette 3, shows up to the canvas's edge: column 2047 is
    // its column 241, sheet column 80.
    const int byte = quint8(sheet[qsizetype(geo::pixelOffset(80, 16))]);
    QCOMPARE(r.picture.pixel(2047, 50), entryPixel(sheet, 0x30 | (byte & 0x0F)));
}

void DemoComposerTest::zeroColumnsRefused()
{
    QCOMPARE(composeError(characterSheet(), "Col(256)\nCopy(0,0,32,40,0,0,1)"),
             QStringLiteral("The script's \"Col(\" value gives 0 columns (a multiple of 256 "
                            "leaves no column), so its cells cannot be laid out."));
}

void DemoComposerTest::hugeValuesRefusedOrBounded_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("size"); // W × H as a message writes it
    QTest::addColumn<bool>("refused");
    auto row = [](const char* name, const QByteArray& script, const char* size, bool refused) {
        QTest::newRow(name) << script << QString::fromUtf8(size) << refused;
    };
    row("16,385 wide", "Copy(0,0,1,1,0,0,16385)\nPalettes(1)", "16,385 × 16,385", true);
    row("beyond 64 bits", "Col(8)\nCopy(0,0,2147483647,2147483647,0,0,2147483647)",
        "36,893,488,113,059,364,886 × 4,611,686,014,132,420,609", true);
    row("far position", "Copy(0,0,1,1,2147483647,0,1)", "2,147,483,648 × 22", true);
    row("huge padding", "Col(2)\nXPadding(2147483647)\nCopy(0,0,1,1,0,0,1)", "2,147,483,649 × 10",
        true);
    row("huge block", "Palettes(1)\nCopy(0,0,2147483647,3,0,0,1)", "2,147,483,647 × 3", true);
    row("huge scale", "Palettes(1)\nCopy(0,0,256,488,0,0,34)", "8,704 × 16,592", true);
    row("huge padding, one column",
        "XPadding(2147483647)\nYPadding(9)\nPalettes(2)\nCopy(0,0,3,2,0,0,1)", "3 × 13", false);
    row("huge block at the limit",
        "Palettes(1)\nCopy(0,0,16384,2147483647,0,0,0)\nCopy(100,100,16384,1000,0,0,1)",
        "16,384 × 1,000", false);
}

void DemoComposerTest::hugeValuesRefusedOrBounded()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, size);
    QFETCH(bool, refused);
    const QByteArray sheet = patternedSheet();
    if (refused) {
        QCOMPARE(composeError(sheet, script),
                 QStringLiteral("The demo picture would be %1 pixels, more than the 16,384 it "
                                "may have on either side.")
                     .arg(size));
        return;
    }
    const DemoResult r = composeText(sheet, script);
    QCOMPARE(QStringLiteral("%1 × %2").arg(toQString(groupedNumber(r.picture.width())),
                                           toQString(groupedNumber(r.picture.height()))),
             size);
}

void DemoComposerTest::drawingLimit()
{
    // Palettes(1) and count Copy lines, each covering (2,048 - i) × 4,096 of the canvas.
    const auto covering = [](int count, bool distinct) {
        QByteArray script = "Palettes(1)\n";
        for (int i = 0; i < count; ++i)
            script += QStringLiteral("Copy(0,0,256,488,%1,0,9)\n").arg(distinct ? i : 0).toLatin1();
        return script;
    };
    const QByteArray sheet = characterSheet();
    // 65 of them draw 536,739,840 pixels, just within 64 canvases; 66 draw too much.
    const Picture covered = composeText(sheet, covering(65, true)).picture;
    QCOMPARE(QSize(covered.width(), covered.height()), QSize(2304 + 64, 4392));
    QCOMPARE(composeError(sheet, covering(66, true)),
             QStringLiteral("The script's commands would draw 544,862,208 pixels, more than the "
                            "536,870,912 that one demo may draw (64 times its canvas of 2,048 × "
                            "4,096)."));
    // Identical commands count once: only the last of them can show.
    QCOMPARE(composeText(sheet, covering(2000, false)).picture,
             composeText(sheet, covering(1, false)).picture);
}

void DemoComposerTest::outsideSheetSkipped()
{
    QByteArray sheet = sheetUsing({0});
    setPixel(sheet, 255, 487, 0x01);
    const DemoResult r = composeText(sheet, "Background(0000FF)\nCopy(255,487,3,2,0,0,2)");
    QCOMPARE(QSize(r.picture.width(), r.picture.height()), QSize(6, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            QCOMPARE(r.picture.pixel(x, y), x < 2 && y < 2 ? rgb(10, 20, 30) : rgb(0, 0, 255));
}

void DemoComposerTest::portraitScratchStartsWhite()
{
    // Portrait palette 8 has a colour 0 that is not black, 9 has a black one.
    QByteArray sheet = sheetUsing({0, 1, 8, 9});
    setEntry(sheet, 128, 70, 80, 90);
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 32; ++px)
            setPortraitPixel(sheet, px, py, 0);
    DemoComposer composer;
    const DemoScript script = parseScriptText("Col(2)\nXPadding(0)\nPortrait(0,0,1)");
    const DemoResult first = composer.compose(documentOf(sheet), script, false);
    QCOMPARE(first.picture.pixel(3, 3), rgb(70, 80, 90));
    QCOMPARE(first.picture.pixel(32 + 3, 3), kWhite); // not palette 8's colour left behind
    // A later run on a sheet whose portrait is all key colour shows white too.
    QByteArray other = sheetUsing({1});
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 32; ++px)
            setPortraitPixel(other, px, py, 0);
    const DemoResult second = composer.compose(documentOf(other), script, false);
    QCOMPARE(second.picture.pixel(3, 3), kWhite);
}

void DemoComposerTest::demoStreamKeepsDocumentApart()
{
    QByteArray sheet = characterSheet();
    setEntry(sheet, 16 * 3, 0, 0, 0, 77);
    const QByteArray before = sheet;
    DemoComposer composer;
    const DemoResult r =
        composer.compose(documentOf(sheet), parseScriptText("Copy(0,0,8,8,0,0,1)"), true);
    QCOMPARE(sheet, before);
    QCOMPARE(r.layout.usedCount, 6);
    const QByteArray demo = toQByteArray(composer.demoBytes());
    QCOMPARE(demo.size(), sheet.size());
    // Colour 0 of palette 3 is the key now, its reserved byte kept; colours
    // that are not black stay; the pixel bytes are the document's.
    const qsizetype at = geo::colorEntryOffset(48);
    QCOMPARE(quint8(demo[at]), quint8(176));
    QCOMPARE(quint8(demo[at + 1]), quint8(11));
    QCOMPARE(quint8(demo[at + 2]), quint8(30));
    QCOMPARE(quint8(demo[at + 3]), quint8(77));
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const bool key = i >= 54 && i < 1078 && (i - 54) % 64 < 3;
        if (!key)
            QCOMPARE(demo[i], sheet[i]);
    }
}

void DemoComposerTest::goldenPicture()
{
    const DemoScript script = parseScript(HUEVANE_SOURCE_DIR "/samples/scripts/example.script");
    DemoComposer composer;
    const DemoResult r = composer.compose(documentOf(characterSheet()), script, false);
    if (qEnvironmentVariableIsSet("HUEVANE_WRITE_GOLDEN"))
        writeFixture(goldenPath(), toQByteArray(encodePicture(r.picture, PictureFormat::Png)));
    const Picture golden = readPng(goldenPath());
    QVERIFY2(!golden.isNull(), qPrintable(goldenPath()));
    QCOMPARE(QSize(r.picture.width(), r.picture.height()), QSize(664, 162));
    const QString difference = pictureDifference(r.picture, golden);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(DemoComposerTest)
#include "demo_composer_test.moc"
