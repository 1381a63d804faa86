// SPDX-License-Identifier: MIT
// The palette tools of the model: the adjust and ramp rules against colours
// worked out by hand, the document operations against the bytes they must
// leave and the record of exactly those bytes, the per-entry pixel counts,
// the entry runs of the command line and the colours as clipboard text.

#include "editor/model_text.h"
#include "model/palette/colour_adjust.h"
#include "model/palette/colour_clipboard.h"
#include "model/palette/entry_runs.h"
#include "model/sheet/entry_use.h"
#include "model/sheet/sheet_document.h"
#include "support/byte_runs.h"
#include "support/error_text.h"
#include "support/sheet_builder.h"

#include <QtTest>

#include <vector>

using namespace huevane;
using namespace testsupport;

namespace {

// Returns the array by value, so a test can patch its own copy with putEntry without touching what
// the others start from.
QByteArray fixture()
{
    return patternedSheetWithReserved();
}

} // namespace

// The colour rules are first tested as plain functions on single colours, then through
// SheetDocument, where the same rules must leave exact bytes and a change record that undoes and
// redoes them. Pixel counting, entry runs and clipboard text stand apart from that. Every test
// builds its own document, so the slots can run in any order. Several slots bear the name of the
// function they test, which is why those calls are written with huevane:: in front.
class PaletteToolsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void adjustedColour_data();
    void adjustedColour();
    void adjustmentRanges();
    void rampColour_data();
    void rampColour();
    void documentTools_data();
    void documentTools();
    void zeroAdjustmentChangesNothing();
    void toolsRefused();
    void pixelCountsAndUnusedEntries();
    void pixelCountsOfEveryWidth_data();
    void pixelCountsOfEveryWidth();
    void entryRuns_data();
    void entryRuns();
    void unusedRunsText();
    void coloursAsText();
    void coloursFromText_data();
    void coloursFromText();
};

// Expected channels are multiples of 8, since a result is kept to 5 bits a channel and rounded
// down. Full strength is therefore 248, which is 31 * 8, and never 255.
void PaletteToolsTest::adjustedColour_data()
{
    QTest::addColumn<ColorValue>("colour");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("lightness");
    QTest::addColumn<ColorValue>("expected");

    // A grey has no hue to turn and no saturation to raise.
    QTest::newRow("grey, hue +90")
        << makeColor(128, 128, 128) << 90 << 0 << 0 << makeColor(128, 128, 128);
    QTest::newRow("grey, saturation +100")
        << makeColor(128, 128, 128) << 0 << 100 << 0 << makeColor(128, 128, 128);
    QTest::newRow("black, hue and saturation")
        << makeColor(0, 0, 0) << 90 << 100 << 0 << makeColor(0, 0, 0);
    // Pure hues: red (h 0) a third of the way round is green, blue (h 2/3)
    // back a third is green too.
    QTest::newRow("red, hue +120") << makeColor(248, 0, 0) << 120 << 0 << 0 << makeColor(0, 248, 0);
    QTest::newRow("blue, hue -120")
        << makeColor(0, 0, 248) << -120 << 0 << 0 << makeColor(0, 248, 0);
    // Hue 0 plus a half is 1/2, cyan: the opposite of red, reached without wrapping.
    QTest::newRow("red, hue +180")
        << makeColor(248, 0, 0) << 180 << 0 << 0 << makeColor(0, 248, 248);
    // Past 360 degrees the hue wraps: 2/3 + 1/2 is 1/6, yellow; 5/6 + 1/6
    // is 0, red; green 1/3 - 1/2 is 5/6, magenta.
    QTest::newRow("blue, hue +180 wraps")
        << makeColor(0, 0, 248) << 180 << 0 << 0 << makeColor(248, 248, 0);
    QTest::newRow("magenta, hue +60 wraps")
        << makeColor(248, 0, 248) << 60 << 0 << 0 << makeColor(248, 0, 0);
    QTest::newRow("green, hue -180 wraps")
        << makeColor(0, 248, 0) << -180 << 0 << 0 << makeColor(248, 0, 248);
    // Saturation -100: red's lightness 124/255 is left, 124 rounded down to 120.
    QTest::newRow("red, saturation -100")
        << makeColor(248, 0, 0) << 0 << -100 << 0 << makeColor(120, 120, 120);
    // 128, 64, 64: l 96/255, s 1/3 doubled to 2/3, so m2 = 160/255, m1 = 32/255.
    QTest::newRow("dull red, saturation +100")
        << makeColor(128, 64, 64) << 0 << 100 << 0 << makeColor(160, 32, 32);
    // The low bits play no part: 255, 7, 7 is 5-bit 31, 0, 0. s 1/2 gives
    // m2 = 186/255, m1 = 62/255, rounded down to 184 and 56.
    QTest::newRow("low bits, saturation -50")
        << makeColor(255, 7, 7) << 0 << -50 << 0 << makeColor(184, 56, 56);
    // Lightness 1 gives 255 in every channel, which the 5-bit grid stores as 248.
    QTest::newRow("lightness +100 is white")
        << makeColor(200, 100, 50) << 0 << 0 << 100 << makeColor(248, 248, 248);
    QTest::newRow("lightness -100 is black")
        << makeColor(200, 100, 50) << 0 << 0 << -100 << makeColor(0, 0, 0);
    // 200, 96, 48 at half its lightness keeps hue and saturation: every
    // channel halves, 100, 48, 24, and 100 rounds down to 96.
    QTest::newRow("lightness -50")
        << makeColor(200, 100, 50) << 0 << 0 << -50 << makeColor(96, 48, 24);
    // The 5-bit ends: black half way to white is 127.5 + 0.5 = 128; white
    // (248/255) half way to 1 is 251.5, rounded 252, stored 248; white at
    // half its lightness is 124, stored 120.
    QTest::newRow("black, lightness +50")
        << makeColor(0, 0, 0) << 0 << 0 << 50 << makeColor(128, 128, 128);
    QTest::newRow("white, lightness +50")
        << makeColor(255, 255, 255) << 0 << 0 << 50 << makeColor(248, 248, 248);
    QTest::newRow("white, lightness -50")
        << makeColor(255, 255, 255) << 0 << 0 << -50 << makeColor(120, 120, 120);
}

void PaletteToolsTest::adjustedColour()
{
    QFETCH(ColorValue, colour);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, lightness);
    QFETCH(ColorValue, expected);
    // Unqualified, the name would find this slot and not the function. The braces fill the
    // adjustment in the order hue, saturation, lightness.
    QCOMPARE(huevane::adjustedColour(colour, {hue, saturation, lightness}), expected);
}

// Both ends of each range are allowed: 180 degrees either way for the hue, 100 either way for the
// other two. One step outside in a single field makes the whole adjustment invalid.
void PaletteToolsTest::adjustmentRanges()
{
    // The round brackets keep the commas away from the preprocessor, which would otherwise split
    // the braces into several macro arguments.
    QVERIFY(ColourAdjustment({-180, -100, -100}).isValid());
    QVERIFY(ColourAdjustment({180, 100, 100}).isValid());
    QVERIFY(!ColourAdjustment({181, 0, 0}).isValid());
    QVERIFY(!ColourAdjustment({-181, 0, 0}).isValid());
    QVERIFY(!ColourAdjustment({0, 101, 0}).isValid());
    QVERIFY(!ColourAdjustment({0, 0, -101}).isValid());
    // A default adjustment has all fields at zero. One field that is not zero is enough to make it
    // count as a change.
    QVERIFY(ColourAdjustment{}.isNone());
    QVERIFY(!ColourAdjustment({0, 0, 1}).isNone());
}

// n is the number of entries in the ramp with both ends counted, and k the place in it from 0, so
// a channel moves k / (n - 1) of the way. The sum is done on the 5-bit values and the result
// multiplied by 8.
void PaletteToolsTest::rampColour_data()
{
    QTest::addColumn<ColorValue>("first");
    QTest::addColumn<ColorValue>("last");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<ColorValue>("expected");

    // Black to 31: 31 k / 4 is 7.75, 15.5, 23.25, to the nearest with halves up.
    const ColorValue white = makeColor(248, 248, 248);
    // 7.75 rounds to 8, stored as 8 * 8 = 64; below, 15.5 gives 16 and so 128, and 23.25 gives 23
    // and so 184. Black is written 0u because the value streamed must have the column's unsigned
    // type.
    QTest::newRow("0 to 31, k 1 of 5") << 0u << white << 5 << 1 << makeColor(64, 64, 64);
    QTest::newRow("0 to 31, k 2 of 5") << 0u << white << 5 << 2 << makeColor(128, 128, 128);
    QTest::newRow("0 to 31, k 3 of 5") << 0u << white << 5 << 3 << makeColor(184, 184, 184);
    // Half way from 0 to 1 rounds up to 1.
    QTest::newRow("0 to 1, k 1 of 3") << 0u << makeColor(8, 0, 0) << 3 << 1 << makeColor(8, 0, 0);
    // Downwards: 31 * 2/3 = 20.67 gives 21, 31/3 = 10.33 gives 10; the
    // channels go their own ways, and the low bits of an end play no part.
    QTest::newRow("31 to 0, k 1 of 4")
        << makeColor(255, 0, 7) << makeColor(0, 255, 0) << 4 << 1 << makeColor(168, 80, 0);
    // The mirror of the row above: red is now at 10.33, so 10 * 8 = 80, and green at 20.67, so 21
    // * 8 = 168.
    QTest::newRow("31 to 0, k 2 of 4")
        << makeColor(255, 0, 7) << makeColor(0, 255, 0) << 4 << 2 << makeColor(80, 168, 0);
}

void PaletteToolsTest::rampColour()
{
    QFETCH(ColorValue, first);
    QFETCH(ColorValue, last);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(ColorValue, expected);
    QCOMPARE(huevane::rampColour(first, last, n, k), expected);
}

// The rows carry these as int and documentTools casts them back for its switch. A new tool needs
// both a row and a case; without the case no operation would run and the change would stay empty.
enum Tool { Adjust, Ramp, Swap, SwapSame, ImportTable, ImportShortTable, Paste };

// Each row pairs the common start b with a copy in which only the entries the tool may write are
// patched. Whatever a tool touches beyond those shows as a difference.
void PaletteToolsTest::documentTools_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("expected");

    QByteArray b = fixture();
    putEntry(b, 20, 248, 0, 0);
    // A grey inside the adjusted list: turning its hue leaves it as it is, so the expected bytes
    // have no change for entry 21.
    putEntry(b, 21, 128, 128, 128);
    putEntry(b, 23, 0, 0, 248);
    putEntry(b, 40, 0, 0, 0);
    // Both ends of the ramp are set here. 255 is off the 5-bit grid, and the expected bytes keep
    // it.
    putEntry(b, 44, 255, 255, 255);
    putEntry(b, 100, 1, 2, 3);
    putEntry(b, 200, 250, 128, 64);

    QByteArray adjusted = b;
    putEntry(adjusted, 20, 0, 248, 0); // red a third round: green
    putEntry(adjusted, 23, 248, 0, 0); // blue a third round: red
    QTest::newRow("adjust 20, 21, 23 by +120") << int(Adjust) << b << adjusted;

    // Only the entries between the ends are written. Entry 44 stays 255 although the ramp reckons
    // with it as 31.
    QByteArray ramped = b;
    putEntry(ramped, 41, 64, 64, 64);
    putEntry(ramped, 42, 128, 128, 128);
    putEntry(ramped, 43, 184, 184, 184);
    QTest::newRow("ramp 40 to 44") << int(Ramp) << b << ramped;

    // A swap moves the colours as they are: 250 and 1, 2, 3 are off the grid and arrive without
    // rounding.
    QByteArray swapped = b;
    putEntry(swapped, 100, 250, 128, 64);
    putEntry(swapped, 200, 1, 2, 3);
    QTest::newRow("swap 100 and 200") << int(Swap) << b << swapped;
    QTest::newRow("swap 100 with itself") << int(SwapSame) << b << b;

    // For e = 33 the imported red is 271 & 0xFF = 15, stored as 8, and the green is 222, stored as
    // 216. The blue of 7 always becomes 0.
    QByteArray table = b;
    // Imported from colours (e * 8 + 7, 255 - e, 7): each channel rounded down.
    for (int e = 0; e < 256; ++e)
        putEntry(table, e, (e * 8) & 0xF8, (255 - e) & 0xF8, 0);
    QTest::newRow("import 256 colours") << int(ImportTable) << b << table;
    // A table shorter than 256 fills entries from 0 and leaves the rest alone. 3, 17, 33 is
    // rounded down to 0, 16, 32.
    QByteArray shortTable = b;
    putEntry(shortTable, 0, 248, 0, 0);
    putEntry(shortTable, 1, 0, 16, 32);
    QTest::newRow("import 2 colours") << int(ImportShortTable) << b << shortTable;
    // The palette that holds entry 46 ends at 47, so the third colour is dropped without an error
    // and entry 48 keeps its bytes.
    QByteArray pasted = b;
    putEntry(pasted, 46, 248, 0, 0);
    putEntry(pasted, 47, 0, 16, 32);
    QTest::newRow("paste 3 colours at 46: to the palette's end") << int(Paste) << b << pasted;
}

// Runs one operation on a fresh document, then checks the bytes, the returned record, and that
// undo and redo with this record lead back and forth between the two states.
void PaletteToolsTest::documentTools()
{
    QFETCH(int, tool);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, expected);
    SheetDocument document = documentOf(before);
    ByteChange change;
    // Entry 22 is not in the list. A tool that took the list for an unbroken run could change it
    // and fail the comparison of bytes.
    const std::vector<int> entries{20, 21, 23};
    std::vector<ColorValue> colours;
    switch (Tool(tool)) {
    case Adjust:
        change = document.adjustColours(entries, {120, 0, 0});
        break;
    case Ramp:
        change = document.ramp(40, 44);
        break;
    case Swap:
        // The higher entry is given first; the order of the two arguments must not matter.
        change = document.swap(200, 100);
        break;
    case SwapSame:
        change = document.swap(100, 100);
        break;
    case ImportTable:
        // e * 8 + 7 grows to 2047, so the mask brings it back to one byte. The 7 sets the three
        // low bits that the import has to drop.
        for (int e = 0; e < 256; ++e)
            colours.push_back(makeColor((e * 8 + 7) & 0xFF, 255 - e, 7));
        change = document.importColourTable(colours);
        break;
    case ImportShortTable:
        colours = {makeColor(255, 0, 7), makeColor(3, 17, 33)};
        change = document.importColourTable(colours);
        break;
    case Paste:
        colours = {makeColor(255, 0, 7), makeColor(3, 17, 33), makeColor(80, 80, 80)};
        change = document.pasteColours(46, colours);
        break;
    }
    QCOMPARE(huevane::toQByteArray(document.bytes()), expected);
    // Exactly the changed bytes, and never a reserved byte.
    QVERIFY(runsOf(change) == differences(before, expected));
    // Entries take four bytes each and the reserved one is the last: entry 0 has it at 57 and
    // entry 255 at 1077, just before the pixel rows at 1078.
    for (int e = 0; e < 256; ++e)
        QCOMPARE(char(document.bytes()[57 + 4 * e]), before[57 + 4 * e]);
    // The document is handed the record again for each step. Undo expects the bytes as the change
    // left them and redo the bytes from before it, so the two must come in this order.
    document.undo(change);
    QCOMPARE(huevane::toQByteArray(document.bytes()), before);
    document.redo(change);
    QCOMPARE(huevane::toQByteArray(document.bytes()), expected);
}

void PaletteToolsTest::zeroAdjustmentChangesNothing()
{
    // Entry 5 is off the grid: even so, no change at all writes nothing.
    QByteArray b = fixture();
    // If the adjustment went through the usual rounding, 255, 3, 9 would turn into 248, 0, 8. A
    // zero adjustment has to be caught before that.
    putEntry(b, 5, 255, 3, 9);
    SheetDocument document = documentOf(b);
    const std::vector<int> entries{5, 6};
    QVERIFY(document.adjustColours(entries, {}).isEmpty());
    QCOMPARE(huevane::toQByteArray(document.bytes()), b);
}

// One document goes through all the refusals, and its bytes are compared only after the last, so a
// refused tool that had already written something is found there.
void PaletteToolsTest::toolsRefused()
{
    const QByteArray b = fixture();
    SheetDocument document = documentOf(b);
    QCOMPARE(errorOf([&] { document.ramp(44, 40); }),
             QStringLiteral("A ramp runs from one entry to a later one; 44 is not before 40."));
    // A ramp needs two different ends; a single entry is refused like a backward one.
    QVERIFY(!errorOf([&] { document.ramp(7, 7); }).isEmpty());
    QCOMPARE(errorOf([&] { document.swap(3, 256); }),
             QStringLiteral("There is no colour-table entry 256; entries run from 0 to 255."));
    // The valid entry 3 stands before the bad one, so the whole list has to be checked before the
    // first entry is written.
    const std::vector<int> bad{3, -1};
    QVERIFY(!errorOf([&] { document.adjustColours(bad, {10, 0, 0}); }).isEmpty());
    // 257 is one more than the table holds. Too many colours are an error here, while pasteColours
    // drops what does not fit.
    const std::vector<ColorValue> tooMany(257, 0u);
    QCOMPARE(errorOf([&] { document.importColourTable(tooMany); }),
             QStringLiteral("The palette file has 257 colours; a colour table holds at most 256."));
    QCOMPARE(huevane::toQByteArray(document.bytes()), b);
    // A document made by default has no sheet, so even a swap of two entries in range is refused.
    SheetDocument none;
    QVERIFY(!errorOf([&] { none.swap(1, 2); }).isEmpty());
}

void PaletteToolsTest::pixelCountsAndUnusedEntries()
{
    // A 6 x 3 sheet (rows padded to 8 bytes): the padding bytes are no pixels.
    QByteArray b = blankSheet(6, 3);
    const qsizetype row0 = 1078; // the bottom row, read last
    // The rows start 8 bytes apart: 6 pixels and 2 bytes of padding. One row is all 0x23, the next
    // holds 0 to 5 once each, and the last is all 0xFF.
    for (int x = 0; x < 6; ++x) {
        b[row0 + x] = char(0x23);
        b[row0 + 8 + x] = char(x);
        b[row0 + 16 + x] = char(0xFF);
    }
    b[row0 + 6] = char(0x80); // padding
    b[row0 + 7] = char(0x80);
    const SheetDocument document = documentOf(b);
    const EntryPixelCounts counts = entryPixelCounts(document);
    QCOMPARE(counts[0x23], 6);
    // char(0xFF) is negative where char is signed, so the count has to read pixels as unsigned
    // bytes to reach entry 255.
    QCOMPARE(counts[0xFF], 6);
    QCOMPARE(counts[0], 1);
    QCOMPARE(counts[5], 1);
    QCOMPARE(counts[0x80], 0);
    const std::vector<int> unused = unusedEntries(counts);
    // Eight entries are in use: 0 to 5, 0x23 and 0xFF. The list rises, so its first is 6, and 0x80
    // belongs to it because it occurs in padding only.
    QCOMPARE(unused.size(), size_t(256 - 8));
    QCOMPARE(unused.front(), 6);
    QVERIFY(std::find(unused.begin(), unused.end(), 0x80) != unused.end());
    QVERIFY(std::find(unused.begin(), unused.end(), 0x23) == unused.end());
}

void PaletteToolsTest::pixelCountsOfEveryWidth_data()
{
    QTest::addColumn<int>("width");
    // Widths 1, 5, 9 and 13 leave three bytes of padding, 3 leaves one, and 4 and 8 leave none.
    for (int width : {1, 3, 4, 5, 8, 9, 13})
        QTest::addRow("width %d", width) << width;
}

// Column x holds entry x on all 5 rows, and every padding byte holds 0xEE:
// the count covers each column of each row once, and no padding.
void PaletteToolsTest::pixelCountsOfEveryWidth()
{
    QFETCH(int, width);
    const int height = 5;
    // Rounds up to a multiple of 4 by whole-number division: width 5 gives 8 / 4 * 4 = 8, width 4
    // gives 7 / 4 * 4 = 4.
    const qsizetype stride = (width + 3) / 4 * 4;
    QByteArray b = blankSheet(width, height);
    for (int y = 0; y < height; ++y) {
        for (qsizetype x = 0; x < stride; ++x)
            b[1078 + stride * y + x] = char(x < width ? x : 0xEE);
    }
    const EntryPixelCounts counts = entryPixelCounts(documentOf(b));
    // All 256 entries are checked, so padding counted by mistake would show at 0xEE, and a row
    // read at a wrong offset in the columns.
    for (int e = 0; e < 256; ++e)
        QCOMPARE(counts[size_t(e)], e < width ? height : 0);
}

// A last of -1 marks text that must be refused; first is then not looked at. Both ends of a run
// belong to it.
void PaletteToolsTest::entryRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last"); // -1: refused
    QTest::newRow("one entry") << "35" << 35 << 35;
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("a run") << "96-111" << 96 << 111;
    QTest::newRow("the whole table") << "0-255" << 0 << 255;
    QTest::newRow("a run of one") << "7-7" << 7 << 7;
    QTest::newRow("256") << "256" << 0 << -1;
    QTest::newRow("backwards") << "9-8" << 0 << -1;
    // A leading dash is neither a sign nor a run with its start left out.
    QTest::newRow("negative") << "-3" << 0 << -1;
    QTest::newRow("past the end") << "200-256" << 0 << -1;
    QTest::newRow("empty") << "" << 0 << -1;
    QTest::newRow("open end") << "4-" << 0 << -1;
    // Common number parsers take a plus sign, so digits alone have to be asked for.
    QTest::newRow("plus") << "+4" << 0 << -1;
    QTest::newRow("word") << "all" << 0 << -1;
    QTest::newRow("two dashes") << "1-2-3" << 0 << -1;
}

void PaletteToolsTest::entryRuns()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);
    const std::optional<EntryRun> run = parseEntryRun(text.toStdString());
    // The flag is compared before the values, so a refusal where a run was expected fails here and
    // the optional is never read while empty.
    QCOMPARE(run.has_value(), last >= 0);
    if (run) {
        QCOMPARE(run->first, first);
        QCOMPARE(run->last, last);
    }
}

// Neighbouring entries are joined into a run, two being enough, and a lone entry stands by itself.
// An empty list gives the word "none" and not an empty text.
void PaletteToolsTest::unusedRunsText()
{
    std::vector<int> entries;
    for (int e = 96; e <= 111; ++e)
        entries.push_back(e);
    entries.push_back(130);
    for (int e = 240; e <= 255; ++e)
        entries.push_back(e);
    QCOMPARE(entryRunsText(entries), std::string("96-111, 130, 240-255"));
    QCOMPARE(entryRunsText({}), std::string("none"));
    QCOMPARE(entryRunsText({0, 1}), std::string("0-1"));
}

// Every colour has a line of its own with a line feed, the last one too. Digits are upper case and
// padded, so 7 is written 07. No colours give no text at all, not even a line feed.
void PaletteToolsTest::coloursAsText()
{
    QCOMPARE(huevane::coloursAsText({makeColor(255, 0, 7), makeColor(0x12, 0xAB, 0xCD)}),
             std::string("#FF0007\n#12ABCD\n"));
    QCOMPARE(huevane::coloursAsText({}), std::string());
}

void PaletteToolsTest::coloursFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<ColorValue>>("expected");
    // A ColorValue has red in its lowest byte, so #12abcd is 0xCDAB12. Small letters are read as
    // well as capitals.
    QTest::newRow("hash lines") << QByteArray("#FF0007\n#12abcd\n")
                                << QList<ColorValue>{makeColor(255, 0, 7), 0xCDAB12u};
    // Blanks around a colour, an empty line and a missing line end after the last colour do no
    // harm. In the packed form 0xFF00 is green and 0xFF0000 blue.
    QTest::newRow("bare hex, CR LF, spaces")
        << QByteArray("  00ff00 \r\n\r\n0000FF") << QList<ColorValue>{0xFF00u, 0xFF0000u};
    // The header lines hold no colour and drop out. Numbers may be set apart by several spaces,
    // and the name after the third is ignored.
    QTest::newRow("a GIMP palette")
        << QByteArray("GIMP Palette\nName: x\nColumns: 16\n#\n255   0   0\tRed\n  0 128 "
                      "255 Sky blue\n")
        << QList<ColorValue>{makeColor(255, 0, 0), makeColor(0, 128, 255)};
    // These are near misses: five and seven digits, a channel of 256, two numbers and letters that
    // are no hex digits. Text from the clipboard is not refused for them as a palette file would
    // be; the one good line, ended by a CR alone, still counts.
    QTest::newRow("lines without a colour are passed over")
        << QByteArray("hello\n#12345\n#1234567\n256 0 0\n1 2\n#GG0000\n10 20 30\r")
        << QList<ColorValue>{makeColor(10, 20, 30)};
    QTest::newRow("no colour") << QByteArray("nothing here\n") << QList<ColorValue>{};
}

void PaletteToolsTest::coloursFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<ColorValue>, expected);
    const std::vector<ColorValue> colours = huevane::coloursFromText(text.toStdString());
    // Copied into a QList so that both sides of QCOMPARE have the same type.
    QCOMPARE(QList<ColorValue>(colours.begin(), colours.end()), expected);
}

// Defines a main of its own, so this file has to be built as a separate program from the other
// test.
QTEST_GUILESS_MAIN(PaletteToolsTest)
#include "palette_tools_test.moc"
