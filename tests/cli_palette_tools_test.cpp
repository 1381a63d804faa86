// SPDX-License-Identifier: MIT
// huevane-cli's palette tools run as a process: palette adjust, ramp and swap
// against colours worked out by hand, export and import of the whole colour
// table, the unused entries of info, and the wrong command lines that exit 2
// and write nothing.

#include "model/sheet/geometry.h"
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

namespace {

// The patterned sheet with known colours where the rows below look.
QByteArray toolSheet()
{
    // Known values for the rows in tools_data(). Entries 100 and 200 lie off the 5-bit grid on
    // purpose, so a tool that rounds colours it should only move, or leave alone, gives a
    // different file.
    QByteArray b = patternedSheetWithReserved();
    putEntry(b, 20, 248, 0, 0);
    putEntry(b, 21, 0, 0, 248);
    putEntry(b, 22, 200, 100, 50);
    putEntry(b, 40, 0, 0, 0);
    putEntry(b, 44, 255, 255, 255);
    putEntry(b, 100, 1, 2, 3);
    putEntry(b, 200, 250, 128, 64);
    return b;
}

} // namespace

// Each test builds a command line from placeholder words, runs huevane-cli on the sheet init()
// wrote, and compares whole files, so a stray change to a pixel or header byte fails as surely as
// a wrong colour. m_bytes is the sheet as written: the source of most expected results and the
// proof that SHEET itself was left alone.
class CliPaletteToolsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void tools_data();
    void tools();
    void wholeTableRoundTrip_data();
    void wholeTableRoundTrip();
    void importShortTable();
    void unusedEntries();
    void wrongCommandLines_data();
    void wrongCommandLines();

private:
    // Owns the temporary folder; replacing or destroying it deletes the files below it, so paths
    // from an earlier row are dead.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sheet;
    QString m_out;
    QByteArray m_bytes;
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
};

// Qt Test calls this before each test function and again for each data row, so a row never sees an
// OUT left by the one before.
void CliPaletteToolsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_bytes = toolSheet();
    m_sheet = path("sheet.bmp");
    m_out = path("out.bmp");
    writeFixture(m_sheet, m_bytes);
}

// SHEET and OUT are placeholders, because the temporary folder is made per row and its name is not
// known here. Each expected file is a copy of the input with only the entries the command may
// touch rewritten.
void CliPaletteToolsTest::tools_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray b = toolSheet();

    QByteArray hue = b;
    putEntry(hue, 20, 0, 248, 0); // red a third of the way round: green
    putEntry(hue, 21, 248, 0, 0); // blue a third on wraps to red
    QTest::newRow("adjust a run, --hue")
        << QStringList{"adjust", "SHEET", "20-21", "OUT", "--hue", "120"} << hue;
    QTest::newRow("adjust, --hue=")
        << QStringList{"adjust", "SHEET", "20-21", "OUT", "--hue=120"} << hue;
    QByteArray darker = b;
    // 200, 100, 50 halve to 100, 50, 25, and rounding down to multiples of 8 gives 96, 48, 24. The
    // option stands before SHEET here, and its value -50 must not be taken for an option.
    putEntry(darker, 22, 96, 48, 24); // half the lightness: every channel halves
    QTest::newRow("adjust one entry, --lightness -50")
        << QStringList{"adjust", "--lightness", "-50", "SHEET", "22", "OUT"} << darker;
    QByteArray grey = b;
    putEntry(grey, 20, 120, 120, 120); // red's lightness 124, rounded down
    QTest::newRow("adjust, --saturation -100")
        << QStringList{"adjust", "SHEET", "20", "OUT", "--saturation", "-100"} << grey;
    // With no adjustment given, the colours are not even rounded to the grid: entry 100 stays 1,
    // 2, 3.
    QTest::newRow("adjust, nothing to change")
        << QStringList{"adjust", "SHEET", "0-255", "OUT"} << b;

    QByteArray ramped = b;
    // A quarter of the way from 0 to 255 is 63.75, a half 127.5 and three quarters 191.25. Rounded
    // to the nearest whole number they are 64, 128 and 191, and then down to the grid 64, 128 and
    // 184. The ends stay as they were, so entry 44 keeps its 255.
    putEntry(ramped, 41, 64, 64, 64);
    putEntry(ramped, 42, 128, 128, 128);
    putEntry(ramped, 43, 184, 184, 184);
    QTest::newRow("ramp 40 44") << QStringList{"ramp", "SHEET", "40", "44", "OUT"} << ramped;
    // Nothing lies between 40 and 41, so this is a valid command that copies the sheet unchanged.
    QTest::newRow("ramp of neighbours") << QStringList{"ramp", "SHEET", "40", "41", "OUT"} << b;

    QByteArray swapped = b;
    // Swapped colours move exactly, without rounding to the grid, and A may be the later entry.
    putEntry(swapped, 100, 250, 128, 64);
    putEntry(swapped, 200, 1, 2, 3);
    QTest::newRow("swap 200 100") << QStringList{"swap", "SHEET", "200", "100", "OUT"} << swapped;
}

void CliPaletteToolsTest::tools()
{
    QFETCH(QStringList, words);
    QFETCH(QByteArray, expected);
    words.prepend(QStringLiteral("palette"));
    // replaceInStrings works on parts of words as well as on whole ones, so no other word in a row
    // may contain SHEET or OUT.
    words.replaceInStrings(QStringLiteral("SHEET"), m_sheet);
    words.replaceInStrings(QStringLiteral("OUT"), m_out);
    const CliRun r = runCli(words);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    QCOMPARE(readFixture(m_out), expected);
    QCOMPARE(readFixture(m_sheet), m_bytes);
}

void CliPaletteToolsTest::wholeTableRoundTrip_data()
{
    QTest::addColumn<QString>("extension");
    for (const char* e : {"gpl", "pal", "act", "hex"})
        QTest::newRow(e) << QString::fromLatin1(e);
}

// All 256 entries out and into another sheet: the colours, on the 5-bit grid
// already, come back as they were; the other sheet keeps its reserved bytes
// and pixels.
void CliPaletteToolsTest::wholeTableRoundTrip()
{
    QFETCH(QString, extension);
    QByteArray source = blankSheet();
    // Red follows the low five bits of e and green the high five, so all 256 colours differ and an
    // entry that lands in the wrong place shows. Entry 33, for example, is 8, 216, 24.
    for (int e = 0; e < 256; ++e)
        setEntry(source, e, (8 * e) & 0xF8, 248 - (e & 0xF8), (e * 24) & 0xF8);
    writeFixture(path("source.bmp"), source);
    const QString file = m_dir->filePath(QStringLiteral("table.") + extension);
    CliRun r = runCli({QStringLiteral("palette"), QStringLiteral("export"), path("source.bmp"),
                       QStringLiteral("all"), file});
    QCOMPARE(r.status, 0);
    // Of the four formats only .gpl is checked for a name here; it is made from the sheet's file
    // name without its extension.
    if (extension == QStringLiteral("gpl"))
        QVERIFY(readFixture(file).contains("Name: source colour table\n"));
    r = runCli({QStringLiteral("palette"), QStringLiteral("import"), m_sheet, QStringLiteral("all"),
                file, m_out});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    // The expected file grows from the importing sheet, not from the source, since only the
    // colours may travel through the palette file.
    QByteArray expected = m_bytes;
    for (int e = 0; e < 256; ++e)
        putEntry(expected, e, (8 * e) & 0xF8, 248 - (e & 0xF8), (e * 24) & 0xF8);
    QCOMPARE(readFixture(m_out), expected);
}

// A table shorter than 256 colours fills from entry 0 and leaves the rest alone. FF0007 becomes
// 248, 0, 0 on the grid, while 102030 is on it already.
void CliPaletteToolsTest::importShortTable()
{
    writeFixture(path("two.hex"), "#FF0007\n102030\n");
    const CliRun r = runCli({QStringLiteral("palette"), QStringLiteral("import"), m_sheet,
                             QStringLiteral("all"), path("two.hex"), m_out});
    QCOMPARE(r.status, 0);
    QByteArray expected = m_bytes;
    putEntry(expected, 0, 248, 0, 0);
    putEntry(expected, 1, 16, 32, 48);
    QCOMPARE(readFixture(m_out), expected);
}

void CliPaletteToolsTest::unusedEntries()
{
    // Every entry used but 96..111, 130 and 240..255.
    QByteArray b = blankSheet();
    qsizetype at = geo::kPixelOffset;
    for (int e = 0; e < 256; ++e) {
        if ((e >= 96 && e <= 111) || e == 130 || e >= 240)
            continue;
        // One to three pixels for each used entry: one for entry 0, two for entry 1, three for
        // entry 2, then one again.
        for (int k = 0; k <= e % 3; ++k)
            b[at++] = char(e);
    }
    // The rest of the picture repeats entry 7, which is used already, so the filler cannot make
    // one of the left-out entries count as used.
    while (at < b.size())
        b[at++] = char(7);
    writeFixture(m_sheet, b);
    CliRun r = runCli({QStringLiteral("info"), m_sheet});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains("\nunused entries: 96-111, 130, 240-255\n"), r.out.constData());
    r = runCli({QStringLiteral("info"), m_sheet, QStringLiteral("--json")});
    QCOMPARE(r.status, 0);
    const QJsonArray unused = QJsonDocument::fromJson(r.out).object()["unusedEntries"].toArray();
    // JSON lists single entries where the text shows runs: 96 to 111 fill places 0 to 15, which
    // puts 130 at place 16.
    QCOMPARE(unused.size(), 16 + 1 + 16);
    QCOMPARE(unused.first().toInt(), 96);
    QCOMPARE(unused[16].toInt(), 130);
    QCOMPARE(unused.last().toInt(), 255);
    // A sheet whose pixels are all 0 leaves 255 entries unused, and none
    // when every entry is used.
    writeFixture(m_sheet, patternedSheet());
    r = runCli({QStringLiteral("info"), m_sheet});
    QVERIFY2(r.out.contains("\nunused entries: none\n"), r.out.constData());
}

// Messages are compared as the start of the error text, so the ENTRIES rows can share one that
// stops before the part naming the offending word.
void CliPaletteToolsTest::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, QStringList words, const char* message) {
        QTest::newRow(name) << words << QString::fromUtf8(message);
    };
    const char* entries = "ENTRIES must be an entry N or a run A-B from 0 to 255 (A not after B)";
    row("ENTRIES 256", {"adjust", "SHEET", "256", "OUT", "--hue", "10"}, entries);
    row("ENTRIES backwards", {"adjust", "SHEET", "9-8", "OUT", "--hue", "10"}, entries);
    row("ENTRIES a word", {"adjust", "SHEET", "red", "OUT", "--hue", "10"}, entries);
    // A word that looks like a negative number is judged as ENTRIES, not reported as an unknown
    // option.
    row("ENTRIES negative", {"adjust", "SHEET", "-1", "OUT", "--hue", "10"}, entries);
    row("--hue 181", {"adjust", "SHEET", "3", "OUT", "--hue", "181"},
        "--hue takes a whole number from -180 to 180, not \"181\".");
    row("--hue -181", {"adjust", "SHEET", "3", "OUT", "--hue=-181"},
        "--hue takes a whole number from -180 to 180, not \"-181\".");
    row("--saturation -101", {"adjust", "SHEET", "3", "OUT", "--saturation", "-101"},
        "--saturation takes a whole number from -100 to 100, not \"-101\".");
    row("--lightness 1.5", {"adjust", "SHEET", "3", "OUT", "--lightness", "1.5"},
        "--lightness takes a whole number from -100 to 100, not \"1.5\".");
    row("--lightness without a value", {"adjust", "SHEET", "3", "OUT", "--lightness"},
        "--lightness takes a number.");
    row("--hue on ramp", {"ramp", "SHEET", "1", "5", "OUT", "--hue", "5"},
        "\"palette ramp\" has no option --hue.");
    row("ramp A = B", {"ramp", "SHEET", "5", "5", "OUT"},
        "A ramp runs from A to a later entry B; 5 is not before 5.");
    row("ramp A > B", {"ramp", "SHEET", "9", "5", "OUT"},
        "A ramp runs from A to a later entry B; 9 is not before 5.");
    row("ramp B 256", {"ramp", "SHEET", "1", "256", "OUT"},
        "B must be an entry from 0 to 255, not \"256\".");
    row("swap A a run", {"swap", "SHEET", "1-2", "5", "OUT"},
        "A must be an entry from 0 to 255, not \"1-2\".");
    row("swap missing B", {"swap", "SHEET", "1", "OUT"}, "\"palette swap\" takes SHEET A B OUT.");
    row("export ROW 16", {"export", "SHEET", "16", "OUT.hex"},
        "ROW must be a number from 0 to 15 or \"all\", not \"16\".");
    row("import ROW All", {"import", "SHEET", "All", "OUT.hex", "OUT"},
        "ROW must be a number from 0 to 15 or \"all\", not \"All\".");
    row("no such verb", {"rotate", "SHEET"},
        "\"palette\" is followed by \"export\", \"import\", \"adjust\", \"ramp\" or \"swap\".");
}

void CliPaletteToolsTest::wrongCommandLines()
{
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    const QByteArray previous("previous contents");
    // Both possible outputs exist beforehand, so a command that empties or rewrites one before
    // checking its arguments is caught.
    writeFixture(m_out, previous);
    writeFixture(path("out.hex"), previous);
    words.prepend(QStringLiteral("palette"));
    words.replaceInStrings(QStringLiteral("SHEET"), m_sheet);
    // OUT.hex has to go before OUT; the other way round it would turn into the path of out.bmp
    // with .hex after it.
    words.replaceInStrings(QStringLiteral("OUT.hex"), path("out.hex"));
    words.replaceInStrings(QStringLiteral("OUT"), m_out);
    const CliRun r = runCli(words);
    // Status 2 marks a wrong command line; a command that was understood but failed exits 1.
    QCOMPARE(r.status, 2);
    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.startsWith(QStringLiteral("huevane-cli: ") + message), qPrintable(err));
    QCOMPARE(readFixture(m_out), previous);
    QCOMPARE(readFixture(path("out.hex")), previous);
    QCOMPARE(readFixture(m_sheet), m_bytes);
}

QTEST_GUILESS_MAIN(CliPaletteToolsTest)
#include "cli_palette_tools_test.moc"
