// SPDX-License-Identifier: MIT
// The pixel memory that a thread keeps from one picture to the next: reused
// by a picture that fits, never by two pictures at once, never leaving the
// pixels of the picture before in a composition, and given back for pictures
// too large to keep or too small for the block.

#include "editor/model_text.h"
#include "model/demo/demo_composer.h"
#include "model/demo/script_parser.h"
#include "model/io/picture.h"
#include "support/demo_sheet.h"
#include "support/sheet_builder.h"

#include <QtTest>

#include <algorithm>
#include <thread>

using namespace huevane;
using namespace testsupport;

namespace {

// The character sheet with the sprite palettes of inUse in colours of their
// own and every other palette black.
QByteArray paletteSheet(std::initializer_list<int> inUse)
{
    QByteArray sheet = characterSheet();
    for (int e = 0; e < 256; ++e) {
        const int p = e / 16;
        const bool used = std::find(inUse.begin(), inUse.end(), p % 8) != inUse.end();
        setEntry(sheet, e, used ? 8 * p : 0, used ? 4 * (e % 16) : 0, used ? 200 : 0);
    }
    return sheet;
}

} // namespace

class PictureMemoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reusedOnlyWhenItFits_data();
    void reusedOnlyWhenItFits();
    void livePicturesNeverShare();
    void compositionLeavesNothingOfTheOneBefore();
    void picturesGoOnOtherThreads();
};

void PictureMemoryTest::reusedOnlyWhenItFits_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("nextWidth");
    QTest::addColumn<int>("nextHeight");
    QTest::addColumn<bool>("reused");
    QTest::newRow("same size") << 664 << 160 << 664 << 160 << true;
    QTest::newRow("a little smaller") << 664 << 160 << 496 << 160 << true;
    QTest::newRow("half") << 100 << 100 << 100 << 50 << true;
    QTest::newRow("less than half") << 100 << 100 << 100 << 49 << false;
    QTest::newRow("larger") << 496 << 160 << 664 << 160 << false;
    // 8 MiB of pixels is kept. (A larger block goes back to the system,
    // which may well give the same addresses again.)
    QTest::newRow("8 MiB") << 1024 << 2048 << 1024 << 2048 << true;
}

void PictureMemoryTest::reusedOnlyWhenItFits()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, nextWidth);
    QFETCH(int, nextHeight);
    QFETCH(bool, reused);
    // On a thread of its own, so that nothing kept before counts.
    std::thread([&] {
        // A picture that stays keeps the next from landing where the first
        // was by chance: it is made, and holds its block, before that goes.
        const PixelRgb* first = nullptr;
        Picture picture(width, height, 0);
        picture.fill(0xFF123456u);
        first = picture.bits();
        const Picture other(width, height, 0);
        picture = Picture();
        const Picture next(nextWidth, nextHeight, 0);
        QCOMPARE(next.bits() == first, reused);
        QCOMPARE(next.size(), (PictureSize{nextWidth, nextHeight}));
    }).join();
}

void PictureMemoryTest::livePicturesNeverShare()
{
    Picture a(300, 200, 0);
    a.fill(0xFF010203u);
    Picture b(300, 200, 0);
    b.fill(0xFF040506u);
    Picture copy = a;
    {
        const Picture gone(300, 200, 0);
    }
    Picture c(300, 200, 0);
    c.fill(0xFF070809u);
    QVERIFY(a.bits() != b.bits() && a.bits() != c.bits() && b.bits() != c.bits());
    QVERIFY(copy.bits() != a.bits());
    QCOMPARE(a.pixel(299, 199), PixelRgb(0xFF010203u));
    QCOMPARE(b.pixel(0, 0), PixelRgb(0xFF040506u));
    QCOMPARE(copy, a);
    Picture moved = std::move(b);
    QCOMPARE(moved.pixel(150, 100), PixelRgb(0xFF040506u));
}

void PictureMemoryTest::compositionLeavesNothingOfTheOneBefore()
{
    // Eight cells, then five on the memory of the eight: the second picture
    // is the one that a thread that kept nothing composes.
    const DemoScript script = parseScriptText(toBytes(
        QByteArrayLiteral("Col(4)\nBackground(102030)\nCopy(0,0,32,40,0,0,2)\nPortrait(64,0,1)")));
    const QByteArray eight = paletteSheet({0, 1, 2, 3, 4, 5, 6, 7});
    const QByteArray five = paletteSheet({0, 2, 3, 5, 7});
    Picture fresh;
    std::thread([&] {
        DemoComposer composer;
        fresh = composer.compose(documentOf(five), script, false).picture;
    }).join();
    std::thread([&] {
        DemoComposer composer;
        const PixelRgb* first = nullptr;
        {
            Picture before = composer.compose(documentOf(eight), script, false).picture;
            before.fill(0xFFABCDEFu);
            first = before.bits();
        }
        const DemoResult second = composer.compose(documentOf(five), script, false);
        QCOMPARE(second.picture.bits(), first);
        QCOMPARE(second.picture, fresh);
    }).join();
}

void PictureMemoryTest::picturesGoOnOtherThreads()
{
    // Made on one thread, dropped on another, after the first has ended.
    Picture made;
    std::thread([&] {
        made = Picture(640, 480, 0);
        made.fill(0xFF00FF00u);
    }).join();
    std::thread([&] {
        const Picture taken = std::move(made);
        QCOMPARE(taken.pixel(639, 479), PixelRgb(0xFF00FF00u));
    }).join();
    const Picture here(640, 480, 0);
    QVERIFY(!here.isNull());
}

QTEST_GUILESS_MAIN(PictureMemoryTest)
#include "picture_memory_test.moc"
