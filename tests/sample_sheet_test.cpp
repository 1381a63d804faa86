// SPDX-License-Identifier: MIT
// The sample sheet in samples/: it is exactly what the generator draws, it
// opens as a sheet, and it holds what the palette tools and demos rely on.

#include "editor/model_text.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"
#include "support/fixture_files.h"
#include "tools/sample_sheet.h"

#include <QFile>
#include <QtTest>

namespace geo = huevane::geo;

namespace {

// The build has to define HUEVANE_SAMPLES_DIR as a string literal, since it is joined with the
// text that follows it.
const QString kSample = QStringLiteral(HUEVANE_SAMPLES_DIR "/sample.bmp");

// Bounded on the left, the right and at the top only: below kNewPortraitTopY the block reaches
// down to the sheet's last row.
bool inPortraitBlock(int x, int y)
{
    return x >= geo::kPortraitBlockX && x < geo::kPortraitBlockX + geo::kPortraitBlockColumns &&
           y >= geo::kNewPortraitTopY;
}

} // namespace

// Two tests read the sample from disk; the other two draw it afresh, and their results apply to
// the file because the first test proves both equal.
class SampleSheetTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void committedFileIsGeneratorOutput();
    void opensAsSheet();
    void colourTable();
    void pixelsLieInFramesAndPortrait();
};

void SampleSheetTest::committedFileIsGeneratorOutput()
{
    const QByteArray committed = testsupport::readFixture(kSample);
    const QByteArray made = huevane::sample::makeSampleSheet();
    QCOMPARE(made.size(), geo::kStandardSheetSize);
    // Stays -1 while no difference is found. A file that is too short differs at the offset where
    // it ends; one with extra bytes at the end leaves -1 here and is caught by the size comparison
    // below.
    qsizetype first = -1;
    for (qsizetype i = 0; i < made.size() && first < 0; ++i) {
        if (i >= committed.size() || committed[i] != made[i])
            first = i;
    }
    QVERIFY2(first < 0 && committed.size() == made.size(),
             qPrintable(QStringLiteral("samples/sample.bmp differs from the generator's output at "
                                       "offset %1; rewrite it with huevane_make_sample")
                            .arg(first)));
}

void SampleSheetTest::opensAsSheet()
{
    huevane::SheetDocument document;
    document.open(huevane::toUtf8(kSample));
    QCOMPARE(document.size(), geo::kStandardSheetSize);
    QCOMPARE(QSize(document.header().width, document.header().height),
             QSize(geo::kSheetWidth, geo::kSheetHeight));
    QCOMPARE(document.header().topDown, false);
}

void SampleSheetTest::colourTable()
{
    const QByteArray b = huevane::sample::makeSampleSheet();
    for (int palette = 0; palette < geo::kPaletteCount; ++palette) {
        // Palettes are counted in groups of kSpritePaletteCount. The first six of each group are
        // coloured and the rest have to be entirely black.
        const bool coloured = palette % geo::kSpritePaletteCount < 6;
        int nonBlack = 0;
        for (int k = 0; k < geo::kPaletteSize; ++k) {
            // An entry takes four bytes: three colour values, each a multiple of 8 (248 passes,
            // 255 does not), and a fourth that has to be 0.
            const qsizetype at = geo::colorEntryOffset(palette * geo::kPaletteSize + k);
            for (int c = 0; c < 3; ++c)
                QCOMPARE(quint8(b[at + c]) % 8, 0);
            QCOMPARE(quint8(b[at + 3]), 0);
            const bool black = b[at] == 0 && b[at + 1] == 0 && b[at + 2] == 0;
            if (k == 0)
                QVERIFY2(black, qPrintable(QStringLiteral("palette %1").arg(palette)));
            nonBlack += black ? 0 : 1;
        }
        // Entry 0 is black in every palette, so a coloured palette reaches this count only if all
        // its other entries have a colour.
        QCOMPARE(nonBlack, coloured ? geo::kPaletteSize - 1 : 0);
    }
}

void SampleSheetTest::pixelsLieInFramesAndPortrait()
{
    const QByteArray b = huevane::sample::makeSampleSheet();
    const auto frames = huevane::sample::sampleFrames();
    for (int y = 0; y < geo::kSheetHeight; ++y) {
        for (int x = 0; x < geo::kSheetWidth; ++x) {
            // The upper four bits hold the palette and the lower four the colour: 0x53 is colour 3
            // of palette 5. The cast matters where char is signed, as 0x90 would be shifted as a
            // negative number and not give 9.
            const quint8 pixel = quint8(b[qsizetype(geo::pixelOffset(x, y))]);
            const QString where = QStringLiteral("pixel %1, %2").arg(x).arg(y);
            if (inPortraitBlock(x, y)) {
                QVERIFY2(pixel >> 4 == geo::kSpritePaletteCount, qPrintable(where));
                continue;
            }
            int palette = -1;
            for (const auto& f : frames) {
                if (f.rect.contains(x, y))
                    palette = f.palette;
            }
            // Outside the frames the whole byte is 0. Inside one, even an empty pixel carries the
            // palette, such as 0x50 for palette 5.
            if (palette < 0)
                QVERIFY2(pixel == 0, qPrintable(where));
            else
                QVERIFY2(pixel >> 4 == palette, qPrintable(where));
        }
    }
    // Every frame and the portrait hold a drawing.
    for (const auto& f : frames) {
        int inked = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = f.rect.top(); y <= f.rect.bottom(); ++y) {
            for (int x = f.rect.left(); x <= f.rect.right(); ++x)
                inked += (b[qsizetype(geo::pixelOffset(x, y))] & 0x0F) != 0 ? 1 : 0;
        }
        QVERIFY2(inked > 200, qPrintable(f.name));
    }
    int portrait = 0;
    for (int i = 0; i < geo::kPortraitBlockElements; ++i)
        portrait += (b[qsizetype(geo::portraitElementOffset(geo::kNewPortraitBase, i))] & 0x0F) != 0
                        ? 1
                        : 0;
    QVERIFY(portrait > geo::kPortraitBlockElements / 2);
}

QTEST_GUILESS_MAIN(SampleSheetTest)
#include "sample_sheet_test.moc"
