// SPDX-License-Identifier: MIT
// huevane-cli run as a process on fixture sheets: outputs compared with
// bytes worked out in the test from the rules, and with golden pictures and
// file digests taken from the program's earlier outputs; exact error texts,
// and OUT never created or changed when a command fails.

#include "model/sheet/geometry.h"
#include "model/version.h"
#include "support/cli_run.h"
#include "support/expected_bytes.h"
#include "support/fixture_files.h"
#include "support/picture_file.h"
#include "support/sheet_builder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

namespace {

// A run of huevane-cli with its outputs read as UTF-8 text.
struct Result
{
    // Starts at -1 so that a Result nobody filled in does not read as success.
    int status = -1;
    QString out;
    QString err;
};

// Bytes that are not valid UTF-8 turn into replacement characters here, so tests that need the
// exact bytes call runCli() instead.
Result runCliText(const QStringList& arguments)
{
    const CliRun run = runCli(arguments);
    return {run.status, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

// A sheet with colours in every palette and pixels in every palette.
QByteArray fixtureSheet()
{
    QByteArray b = patternedSheet();
    return b;
}

// The path comes from a macro set by the build, so the golden pictures are read from the source
// tree whatever folder the test runs in.
QString golden(const char* name)
{
    return QStringLiteral(HUEVANE_SOURCE_DIR "/tests/golden/") + QString::fromLatin1(name);
}

} // namespace

// Tests come mostly in pairs, a _data function listing command lines with placeholder words and a
// function that fills in real paths, runs the process and checks its status, messages and files.
// The sheet is written anew by init() for each row, and m_bytes keeps its contents for working out
// results and for checking that SHEET did not change.
class CliTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void documentCommands_data();
    void documentCommands();
    void outMayBeSheet();
    void errors_data();
    void errors();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void commandHelp_data();
    void commandHelp();
    void info();
    void infoJson();
    void paletteRoundTrip_data();
    void paletteRoundTrip();
    void paletteOfOddlyNamedSheet();
    void paletteImportHandWritten_data();
    void paletteImportHandWritten();
    void demoMatchesComposer_data();
    void demoMatchesComposer();
    void demoErrors_data();
    void demoErrors();
    void demoBatchSkipsBadSheet();

private:
    // Owns the temporary folder, which goes with its files when init() puts the next one in its
    // place.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sheet;
    QByteArray m_bytes;
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
};

// Called before each data row as well as each plain test, so a test may overwrite m_sheet, as
// info() does, without affecting the others.
void CliTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_bytes = fixtureSheet();
    m_sheet = path("sheet.bmp");
    writeFixture(m_sheet, m_bytes);
}

void CliTest::documentCommands_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("sprite"); // 1-based palette numbers
    QTest::addColumn<int>("portrait");
    QTest::addColumn<bool>("oldMode");
    QTest::addColumn<int>("band"); // 1 convert, -1 revert, 0 none
    // For rows with a band other than 0 the sprite, portrait and oldMode values are not looked at;
    // they are there only to fill the columns.
    auto row = [](const char* name, QStringList words, int s, int p, bool old, int band) {
        QTest::newRow(name) << words << s << p << old << band;
    };
    // ROW picks one pair of palettes, and rows 8 apart pick the same pair: row 2 and row 10 both
    // give sprite palette 3 and portrait palette 11, eight further on.
    row("preview 2", {"preview", "SHEET", "2", "OUT"}, 3, 11, false, 0);
    row("preview 10 = 2", {"preview", "SHEET", "10", "OUT"}, 3, 11, false, 0);
    row("preview 15 old", {"preview", "SHEET", "15", "OUT", "--old-portrait"}, 8, 16, true, 0);
    row("option first", {"preview", "--old-portrait", "SHEET", "0", "OUT"}, 1, 9, true, 0);
    // null gives sprite and portrait the same first palette, unlike preview 0, whose portrait
    // palette is 9.
    row("null", {"null", "SHEET", "OUT"}, 1, 1, false, 0);
    row("null old", {"null", "SHEET", "OUT", "--old-portrait"}, 1, 1, true, 0);
    row("convert", {"convert", "SHEET", "OUT"}, 1, 1, false, 1);
    row("revert", {"revert", "SHEET", "OUT"}, 1, 1, false, -1);
}

void CliTest::documentCommands()
{
    QFETCH(QStringList, words);
    QFETCH(int, sprite);
    QFETCH(int, portrait);
    QFETCH(bool, oldMode);
    QFETCH(int, band);
    const QString out = path("out.bmp");
    words.replaceInStrings(QStringLiteral("SHEET"), m_sheet);
    words.replaceInStrings(QStringLiteral("OUT"), out);
    const Result r = runCliText(words);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // The helpers count palettes from 0 and the table from 1, hence the subtraction: preview 10
    // has 3 and 11 in its row and passes 2 and 10.
    const QByteArray expected =
        band != 0 ? withBandMoved(m_bytes, band > 0)
                  : withNibbles(m_bytes, sprite - 1, portrait - 1, oldMode ? 52358 : 1158);
    QCOMPARE(readFixture(out), expected);
    QCOMPARE(readFixture(m_sheet), m_bytes);
}

// With one path as both SHEET and OUT, the sheet must be read in full before it is replaced. The
// expected bytes come from the copy in memory, and the listing shows that no second file was left
// beside it.
void CliTest::outMayBeSheet()
{
    const Result r = runCliText({QStringLiteral("null"), m_sheet, m_sheet});
    QCOMPARE(r.status, 0);
    QCOMPARE(readFixture(m_sheet), withNibbles(m_bytes, 0, 0, 1158));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.bmp")});
}

// The input column is written to a file before the run, and INPUT or INPUT.ext in the words stands
// for that file. Rows that do not use it leave it empty. The message is a fragment to look for,
// since full texts may contain temporary paths.
void CliTest::errors_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    QByteArray shortSheet = blankSheet(256, 232); // 60,470 bytes... made shorter below
    // One byte short of the 60,470 the band needs. The height field at offset 22 is lowered to 231
    // rows as well, so the picture still fits in the file and the complaint is about the band, not
    // about a truncated picture.
    shortSheet.chop(1);
    putU32(shortSheet, 22, 231);
    QByteArray bits24 = blankSheet();
    // Only the bits-per-pixel field at offset 28 of the BMP header changes, so nothing else in the
    // sheet can be the cause of the refusal.
    putU16(bits24, 28, 24);
    QTest::newRow("missing sheet")
        << QStringList{"null", "MISSING", "OUT"} << QByteArray() << "Cannot open \"";
    QTest::newRow("24-bit sheet") << QStringList{"null", "INPUT", "OUT"} << bits24
                                  << "it has 24 bits per pixel";
    QTest::newRow("too short for band")
        << QStringList{"convert", "INPUT", "OUT"} << shortSheet
        << "Convert to new tarsel needs a sheet of at least 60,470 bytes";
    QTest::newRow("empty file") << QStringList{"info", "INPUT"} << QByteArray()
                                << "too short to be a sheet: it has 0 bytes";
    QTest::newRow("bad palette extension")
        << QStringList{"palette", "export", "SHEET", "3", "OUT.txt"} << QByteArray()
        << "has no palette file extension";
    QTest::newRow("bad palette file")
        << QStringList{"palette", "import", "SHEET", "3", "INPUT.hex", "OUT"}
        << QByteArray("ff0000\nzz\n") << "Palette file line 2: \"zz\" is not a colour";
    // Seventeen colours are one more than a palette row holds; the file is refused as a whole, not
    // cut to sixteen.
    QTest::newRow("too many colours")
        << QStringList{"palette", "import", "SHEET", "3", "INPUT.hex", "OUT"}
        << QByteArray("000000\n").repeated(17) << "has 17 colours; a palette holds at most 16";
    QTest::newRow("palette file with a NUL inside a number")
        << QStringList{"palette", "import", "SHEET", "3", "INPUT.gpl", "OUT"}
        << QByteArray("GIMP Palette\n10 25\0 5 30\n", 26)
        << "Palette file line 2, byte 6: the control character 0x00 has no place";
    QTest::newRow("palette file with no colours")
        << QStringList{"palette", "import", "SHEET", "3", "INPUT.hex", "OUT"} << QByteArray("\n")
        << "The palette file holds no colours.";
    // The header promises three colours and two follow; a count that disagrees is an error, not a
    // hint to import what is there.
    QTest::newRow("JASC palette whose count disagrees")
        << QStringList{"palette", "import", "SHEET", "3", "INPUT.pal", "OUT"}
        << QByteArray("JASC-PAL\r\n0100\r\n3\r\n255 0 7\r\n16 32 48\r\n")
        << "The JASC palette says it has 3 colours but lists 2.";
    QTest::newRow("picture of another extension")
        << QStringList{"demo", "SHEET", "INPUT.script", "OUT.jpg"} << QByteArray("Col(1)\n")
        << "out.jpg\" has no picture extension: use .bmp or .png.";
    // The dot belongs to the folder name out.d, so it must not be taken for the extension of a
    // file called out.
    QTest::newRow("picture of no extension")
        << QStringList{"demo", "SHEET", "INPUT.script", "OUT.d/out"} << QByteArray("Col(1)\n")
        << "out\" has no picture extension: use .bmp or .png.";
    QTest::newRow("palette export to a picture")
        << QStringList{"palette", "export", "SHEET", "all", "OUT.png"} << QByteArray()
        << "out.png\" has no palette file extension: use .gpl, .pal, .act or .hex.";
    QTest::newRow("out is a folder")
        << QStringList{"null", "SHEET", "FOLDER"} << QByteArray() << "it is a folder";
}

void CliTest::errors()
{
    QFETCH(QStringList, words);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const QString out = path("out.bmp");
    const QByteArray previous("previous contents");
    // OUT already exists with known contents, so a command that opens it for writing before it has
    // checked its input is caught.
    writeFixture(out, previous);
    QString inputPath = path("input.bmp");
    for (QString& w : words) {
        // Words such as INPUT.hex are resolved before the plain INPUT below, which would otherwise
        // turn them into input.bmp.hex. Lower-casing is done before the folder is added, so the
        // folder's own name keeps its case.
        if (w.startsWith(QStringLiteral("INPUT."))) {
            inputPath = m_dir->filePath(w.toLower());
            w = inputPath;
        }
    }
    // Written even when input is empty: for the "empty file" row a file of 0 bytes is the case
    // under test.
    writeFixture(inputPath, input);
    QVERIFY(QDir().mkdir(path("folder")));
    words.replaceInStrings(QStringLiteral("MISSING"), path("missing.bmp"));
    words.replaceInStrings(QStringLiteral("INPUT"), inputPath);
    words.replaceInStrings(QStringLiteral("SHEET"), m_sheet);
    words.replaceInStrings(QStringLiteral("FOLDER"), path("folder"));
    // OUT.ext: an output whose name is refused, never created.
    QString refused = path("out.txt");
    for (QString& w : words) {
        // Taken before the plain OUT for the same reason as INPUT.ext. The path is remembered so
        // that the check below can show the refused name was never created.
        if (w.startsWith(QStringLiteral("OUT."))) {
            refused = m_dir->filePath(w.toLower());
            w = refused;
        }
    }
    words.replaceInStrings(QStringLiteral("OUT"), out);
    const Result r = runCliText(words);
    // Status 1, since these command lines are well formed and fail on their files; wrong command
    // lines exit 2.
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("huevane-cli: ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(readFixture(out), previous);
    QVERIFY(!QFileInfo::exists(refused));
    QCOMPARE(readFixture(m_sheet), m_bytes);
    // The palette file or sheet that was read must come through a failed command unchanged too.
    QCOMPARE(readFixture(inputPath), input);
}

// The words a, b and c stand where files would, and no test creates them: the command line is
// judged before a file is opened. An empty named means the hint points to the general help.
void CliTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named"); // the command whose --help it points to
    QTest::newRow("nothing") << QStringList{} << "No command given."
                             << "";
    QTest::newRow("unknown command") << QStringList{"paint"} << "Unknown command \"paint\"."
                                     << "";
    QTest::newRow("unknown option")
        << QStringList{"null", "a", "b", "--fast"} << "Unknown option \"--fast\"."
        << "null";
    // The bad option stands before the command, and the hint then names no command, although null
    // follows.
    QTest::newRow("unknown short option")
        << QStringList{"-x", "null", "a", "b"} << "Unknown option \"-x\"."
        << "";
    QTest::newRow("row too big") << QStringList{"preview", "a", "16", "b"}
                                 << "ROW must be a number from 0 to 15, not \"16\"."
                                 << "preview";
    QTest::newRow("row not a number")
        << QStringList{"preview", "a", "x", "b"} << "ROW must be a number from 0 to 15, not \"x\"."
        << "preview";
    QTest::newRow("missing argument") << QStringList{"null", "a"} << "\"null\" takes SHEET OUT."
                                      << "null";
    QTest::newRow("option not taken") << QStringList{"convert", "a", "b", "--old-portrait"}
                                      << "\"convert\" has no option --old-portrait."
                                      << "convert";
    QTest::newRow("--json not taken")
        << QStringList{"null", "a", "b", "--json"} << "\"null\" has no option --json."
        << "null";
    QTest::newRow("--jobs not taken")
        << QStringList{"demo", "a", "b", "c", "--jobs", "2"} << "\"demo\" has no option --jobs."
        << "demo";
    // An option given by its short letter is reported under its long name; -q below works the same
    // way.
    QTest::newRow("-j not taken") << QStringList{"demo", "a", "b", "c", "-j", "2"}
                                  << "\"demo\" has no option --jobs."
                                  << "demo";
    QTest::newRow("-q not taken") << QStringList{"info", "a", "-q"}
                                  << "\"info\" has no option --quiet."
                                  << "info";
    QTest::newRow("--jobs 0") << QStringList{"demo-batch", "a", "b", "c", "--jobs", "0"}
                              << "--jobs takes a number from 1 to 1024, not \"0\"."
                              << "demo-batch";
    QTest::newRow("--jobs=x") << QStringList{"demo-batch", "a", "b", "c", "--jobs=x"}
                              << "--jobs takes a number from 1 to 1024, not \"x\"."
                              << "demo-batch";
    QTest::newRow("-j 0") << QStringList{"demo-batch", "a", "b", "c", "-j", "0"}
                          << "--jobs takes a number from 1 to 1024, not \"0\"."
                          << "demo-batch";
    // The number may be joined to the letter, so -j2000 reads as 2000 and fails the upper limit of
    // 1024.
    QTest::newRow("-j2000") << QStringList{"demo-batch", "a", "b", "c", "-j2000"}
                            << "--jobs takes a number from 1 to 1024, not \"2000\"."
                            << "demo-batch";
    QTest::newRow("--jobs without its number")
        << QStringList{"demo-batch", "a", "b", "c", "--jobs"} << "--jobs takes a number."
        << "demo-batch";
    QTest::newRow("palette without its verb")
        << QStringList{"palette", "paint", "a"}
        << "\"palette\" is followed by \"export\", \"import\", \"adjust\", \"ramp\" or \"swap\"."
        << "palette";
    // The message names the verb as well, but the hint stops at palette, whose help covers the
    // verbs together.
    QTest::newRow("a palette verb's arguments")
        << QStringList{"palette", "swap", "a", "1"} << "\"palette swap\" takes SHEET A B OUT."
        << "palette";
    // Asking for help does not excuse a wrong command; it still exits 2 and prints nothing on
    // standard output.
    QTest::newRow("help for no such command")
        << QStringList{"paint", "--help"} << "Unknown command \"paint\"."
        << "";
    // The C++ escape \x1b ends before the i, which is no hexadecimal digit. The message shows the
    // byte as readable text, in upper case, so it never reaches the terminal raw.
    QTest::newRow("a control character is shown escaped")
        << QStringList{"pa\x1bint"} << "Unknown command \"pa\\x1Bint\"."
        << "";
    // The suggestion: the one command the word begins, else the nearest
    // within two edits (and fewer than the word's letters).
    QTest::newRow("one letter short")
        << QStringList{"inf", "a"} << "Unknown command \"inf\"; did you mean \"info\"?"
        << "";
    // Two letters changing places count as two edits, which is just within the limit.
    QTest::newRow("letters swapped") << QStringList{"preveiw", "a", "1", "b"}
                                     << "Unknown command \"preveiw\"; did you mean \"preview\"?"
                                     << "";
    QTest::newRow("misspelt") << QStringList{"pallete", "export"}
                              << "Unknown command \"pallete\"; did you mean \"palette\"?"
                              << "";
    // One letter is missing from demo-batch, while demo is five deletions away, so the nearer one
    // wins.
    QTest::newRow("nearest of two")
        << QStringList{"demo-bach"} << "Unknown command \"demo-bach\"; did you mean \"demo-batch\"?"
        << "";
    // convert is three letters away and so too far by edits; it is suggested because it is the one
    // command that begins with conv.
    QTest::newRow("the beginning of one")
        << QStringList{"conv"} << "Unknown command \"conv\"; did you mean \"convert\"?"
        << "";
    QTest::newRow("a digit for a letter")
        << QStringList{"dem0"} << "Unknown command \"dem0\"; did you mean \"demo\"?"
        << "";
    // Both demo and demo-batch begin with de, so the beginning does not decide. demo is two edits
    // away, which is not fewer than the word's two letters, so nothing is suggested.
    QTest::newRow("too short to guess") << QStringList{"de"} << "Unknown command \"de\"."
                                        << "";
    QTest::newRow("with --help") << QStringList{"inf", "--help"}
                                 << "Unknown command \"inf\"; did you mean \"info\"?"
                                 << "";
}

// A wrong command line: the one line that is wrong and where to read more,
// nothing else.
void CliTest::usageErrors()
{
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    QFETCH(QString, named);
    const Result r = runCliText(words);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    // The whole text is compared, so an extra line fails. A named of "null" gives "Try
    // 'huevane-cli null --help'.", and an empty one gives "Try 'huevane-cli --help'." without a
    // double space.
    QCOMPARE(r.err, "huevane-cli: " + message + "\nTry 'huevane-cli " +
                        (named.isEmpty() ? QString() : named + ' ') + "--help'.\n");
}

void CliTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("same"); // the words that print the same
    QTest::newRow("-h") << QStringList{"-h"} << QStringList{"--help"};
    QTest::newRow("COMMAND -h") << QStringList{"demo-batch", "-h"}
                                << QStringList{"demo-batch", "--help"};
    QTest::newRow("-h after palette")
        << QStringList{"palette", "-h"} << QStringList{"palette", "--help"};
    QTest::newRow("-V") << QStringList{"-V"} << QStringList{"--version"};
    // --version and -V win over a command's missing arguments: null alone would be a usage error.
    QTest::newRow("-V after a command") << QStringList{"null", "-V"} << QStringList{"--version"};
}

// The short options say what the long ones say.
void CliTest::helpAndVersion()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, same);
    // The long forms are checked for content first; comparing short with long alone would pass if
    // both printed the same wrong text.
    Result r = runCliText({QStringLiteral("--help")});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains(QStringLiteral("demo-batch SCRIPT OUTDIR SHEET...")));
    r = runCliText({QStringLiteral("null"), QStringLiteral("--version")});
    QCOMPARE(r.status, 0);
    // The number comes from the model's version header, so this line follows a version change by
    // itself.
    QCOMPARE(r.out, QStringLiteral("huevane-cli " HUEVANE_VERSION "\n"));
    const Result shortly = runCliText(words);
    const Result longly = runCliText(same);
    QCOMPARE(shortly.status, 0);
    QCOMPARE(shortly.err, QString());
    // Two empty outputs would compare equal, so emptiness is ruled out separately.
    QVERIFY(!shortly.out.isEmpty());
    QCOMPARE(shortly.out, longly.out);
}

void CliTest::commandHelp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("usage");       // the first line
    QTest::addColumn<QString>("says");        // a piece of what it does
    // The options are compared as a list: order and value names such as "N" in "--jobs N" count,
    // and an option added to a command's help has to be added here.
    QTest::addColumn<QStringList>("options"); // those it lists, --help last
    QTest::newRow("demo") << "demo"
                          << "Usage: huevane-cli demo SHEET SCRIPT OUT [--old-portrait]"
                          << "Composes the demo picture" << QStringList{"--old-portrait", "--help"};
    QTest::newRow("demo-batch")
        << "demo-batch"
        << "Usage: huevane-cli demo-batch SCRIPT OUTDIR SHEET... [--old-portrait] [--png] "
           "[--jobs N] [--quiet] [--files-from FILE] [--null]"
        << "is skipped" << QStringList{"--old-portrait",    "--png",  "--jobs N", "--quiet",
                                       "--files-from FILE", "--null", "--help"};
    QTest::newRow("info") << "info"
                          << "Usage: huevane-cli info SHEET [--json]"
                          << "Prints what SHEET holds" << QStringList{"--json", "--help"};
    QTest::newRow("convert") << "convert"
                             << "Usage: huevane-cli convert SHEET OUT"
                             << "Convert to new tarsel" << QStringList{"--help"};
    QTest::newRow("palette, every verb")
        << "palette"
        << "Usage: huevane-cli palette export SHEET ROW OUT\n"
           "       huevane-cli palette import SHEET ROW IN OUT\n"
           "       huevane-cli palette adjust SHEET ENTRIES OUT [--hue DEG] [--saturation PCT] "
           "[--lightness PCT]\n"
           "       huevane-cli palette ramp SHEET A B OUT\n"
           "       huevane-cli palette swap SHEET A B OUT"
        << "rounded down to the 5-bit grid"
        << QStringList{"--hue DEG", "--saturation PCT", "--lightness PCT", "--help"};
}

// COMMAND --help: what the command does, its usage and only its options, on
// standard output, wherever --help stands.
void CliTest::commandHelp()
{
    QFETCH(QString, command);
    QFETCH(QString, usage);
    QFETCH(QString, says);
    QFETCH(QStringList, options);
    // The second form puts --help first and adds a stray x; help must win over checking the
    // arguments that follow.
    for (const QStringList& words :
         {QStringList{command, QStringLiteral("--help")},
          QStringList{QStringLiteral("--help"), command, QStringLiteral("x")}}) {
        const Result r = runCliText(words);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QVERIFY2(r.out.startsWith(usage + QLatin1Char('\n')), qPrintable(r.out));
        QVERIFY2(r.out.contains(says), qPrintable(r.out));
        QStringList listed;
        // Takes the lines after the Options heading that are indented by exactly two spaces and
        // start with --. The part up to the next double space is the option, so "  --jobs N  some
        // text" gives "--jobs N"; more deeply indented continuation lines are passed over.
        for (const QString& line :
             r.out.section(QStringLiteral("\nOptions:\n"), 1).split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("  --")))
                listed << line.mid(2).section(QStringLiteral("  "), 0, 0);
        }
        QCOMPARE(listed, options);
        QVERIFY(r.out.contains(QStringLiteral("\nExit status: 0 ")));
    }
}

void CliTest::info()
{
    QByteArray bytes = blankSheet();
    setEntry(bytes, 0, 0, 0, 0);
    setEntry(bytes, 1, 0xF8, 0x80, 0x08);
    setEntry(bytes, 2, 0xFF, 0x00, 0x00);  // off the grid
    setEntry(bytes, 16 * 13 + 4, 8, 8, 8); // portrait palette 13 makes pair 5 used
    // Ten pixels of 0x31 belong to palette 3, the high half of the byte. They come off the 256 x
    // 488 = 124,928 pixels that were in palette 0, leaving 124,918.
    for (int i = 0; i < 10; ++i)
        bytes[qsizetype(geo::pixelOffset(i, 0))] = char(0x31);
    writeFixture(m_sheet, bytes);
    const Result r = runCliText({QStringLiteral("info"), m_sheet});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("size: 126,006 bytes")));
    QVERIFY(lines.contains(QStringLiteral("picture: 256 x 488 pixels")));
    // The colours part of a line for a palette whose sixteen entries are all black.
    const QString black = QStringLiteral(" 000000").repeated(16);
    // Three colours set above and thirteen black ones make up the sixteen.
    QVERIFY2(lines.contains(QStringLiteral("palette  0: 000000 F88008 FF0000") +
                            QStringLiteral(" 000000").repeated(13) +
                            QStringLiteral("  used: yes  pixels: 124918")),
             qPrintable(r.out));
    // Used is decided by the colours of a palette pair, not by its pixels. Palette 3 has ten
    // pixels but only black entries, so it is not used; palette 5 has no pixels but is, through
    // its partner 13.
    QVERIFY(lines.contains(QStringLiteral("palette  3:") + black +
                           QStringLiteral("  used: no  pixels: 10")));
    QVERIFY(lines.contains(QStringLiteral("palette  5:") + black +
                           QStringLiteral("  used: yes  pixels: 0")));
    // Entry 2 alone is listed, because FF is no multiple of 8, while F8, 80 and 08 are.
    QVERIFY(lines.contains(QStringLiteral("entries off the 5-bit grid: 2 (FF0000)")));
}

// The facts of info as JSON, read with Qt's JSON reader.
void CliTest::infoJson()
{
    QByteArray bytes = blankSheet();
    setEntry(bytes, 1, 0xF8, 0x80, 0x08);
    setEntry(bytes, 2, 0xFF, 0x00, 0x00);  // off the grid
    // Entry 16 * 13 + 4 = 212. Its blue of 9 is off the grid, so offGrid has a second element to
    // list in order.
    setEntry(bytes, 16 * 13 + 4, 8, 8, 9); // off the grid; portrait palette 13 uses pair 5
    for (int i = 0; i < 10; ++i)
        bytes[qsizetype(geo::pixelOffset(i, 0))] = char(0x31);
    // The quotes must be escaped in the output, or the JSON would not parse.
    const QString sheet = path("a \"quoted\" name.bmp");
    writeFixture(sheet, bytes);
    const Result r = runCliText({QStringLiteral("info"), sheet, QStringLiteral("--json")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject o = json.object();
    // QJsonObject returns its keys sorted, so this shows which keys exist but not their order in
    // the text; the check on the raw text after it covers that for format.
    QCOMPARE(o.keys(), (QStringList{"file", "format", "height", "offGrid", "palettes", "size",
                                    "topDown", "unusedEntries", "width"}));
    // The version of this layout comes first, for a reader to check before
    // anything else.
    QVERIFY2(r.out.startsWith(QStringLiteral("{\n  \"format\": 1,\n")), qPrintable(r.out.left(40)));
    QCOMPARE(o["format"].toInt(), 1);
    QCOMPARE(o["file"].toString(), sheet);
    QCOMPARE(o["size"].toInteger(), 126006);
    QCOMPARE(o["width"].toInt(), 256);
    QCOMPARE(o["height"].toInt(), 488);
    // The default is true, so a topDown that is missing or not a boolean fails rather than passing
    // as false.
    QCOMPARE(o["topDown"].toBool(true), false);
    const QJsonArray palettes = o["palettes"].toArray();
    QCOMPARE(palettes.size(), 16);
    QStringList black;
    for (int k = 0; k < 16; ++k)
        black << QStringLiteral("000000");
    for (int p = 0; p < 16; ++p) {
        const QJsonObject palette = palettes[p].toObject();
        QCOMPARE(palette.keys(), (QStringList{"colours", "palette", "pixels", "used"}));
        QCOMPARE(palette["palette"].toInt(), p);
        QStringList colours = black;
        if (p == 0) {
            colours[1] = QStringLiteral("F88008");
            colours[2] = QStringLiteral("FF0000");
        } else if (p == 13) {
            colours[4] = QStringLiteral("080809");
        }
        QCOMPARE(palette["colours"].toVariant().toStringList(), colours);
        // Both halves of a pair are marked: 0 with 8 through the colours of palette 0, and 5 with
        // 13 through entry 212.
        QCOMPARE(palette["used"].toBool(), p == 0 || p == 8 || p == 5 || p == 13);
        // Pixels are counted per single palette, not per pair, and only 0 and 3 have some.
        QCOMPARE(palette["pixels"].toInteger(), p == 0 ? 124918 : p == 3 ? 10 : 0);
    }
    const QJsonArray offGrid = o["offGrid"].toArray();
    QCOMPARE(offGrid.size(), 2);
    QCOMPARE(offGrid[0].toObject(), (QJsonObject{{"entry", 2}, {"colour", "FF0000"}}));
    QCOMPARE(offGrid[1].toObject(), (QJsonObject{{"entry", 212}, {"colour", "080809"}}));
}

void CliTest::paletteRoundTrip_data()
{
    QTest::addColumn<QString>("extension");
    // GPL in capitals is there to show that the extension is recognised in either case.
    for (const char* e : {"gpl", "pal", "act", "hex", "GPL"})
        QTest::newRow(e) << QString::fromLatin1(e);
}

void CliTest::paletteRoundTrip()
{
    QFETCH(QString, extension);
    QByteArray bytes = blankSheet();
    for (int k = 0; k < 16; ++k)
        setEntry(bytes, 16 * 6 + k, 8 * k, 248 - 8 * k, 8 * (k % 4), k); // reserved bytes kept
    writeFixture(m_sheet, bytes);
    const QString file = m_dir->filePath(QStringLiteral("row6.") + extension);
    QCOMPARE(runCli({QStringLiteral("palette"), QStringLiteral("export"), m_sheet,
                     QStringLiteral("6"), file})
                 .status,
             0);
    // Into another row of the same sheet, then back into row 6 of a copy.
    const QString out = path("out.bmp");
    QCOMPARE(runCli({QStringLiteral("palette"), QStringLiteral("import"), m_sheet,
                     QStringLiteral("6"), file, out})
                 .status,
             0);
    // Importing a row over itself changes nothing at all, reserved bytes included.
    QCOMPARE(readFixture(out), bytes);
    QCOMPARE(runCli({QStringLiteral("palette"), QStringLiteral("import"), m_sheet,
                     QStringLiteral("2"), file, out})
                 .status,
             0);
    const QByteArray moved = readFixture(out);
    for (int k = 0; k < 16; ++k) {
        // Three colour bytes of row 2 (entries 32 to 47) must match those of row 6 (96 to 111).
        // The fourth stays 0, as in the blank sheet, and does not take row 6's reserved values.
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(moved[qsizetype(geo::colorEntryOffset(32 + k) + c)],
                     bytes[qsizetype(geo::colorEntryOffset(96 + k) + c)]);
        }
        QCOMPARE(moved[qsizetype(geo::colorEntryOffset(32 + k) + 3)], char(0));
    }
}

// A sheet's name goes into the palette's name: one with line breaks and other
// control characters still gives a file that imports again.
void CliTest::paletteOfOddlyNamedSheet()
{
    QByteArray bytes = blankSheet();
    for (int k = 0; k < 16; ++k)
        setEntry(bytes, 16 * 3 + k, 8 * k, 248 - 8 * k, 16 * (k % 8));
    // A line break in the Name line would split it and leave a line the importer cannot read as a
    // colour.
    const QString sheet = path("two\nlines\r\x01.bmp");
    writeFixture(sheet, bytes);
    const QString file = path("row3.gpl");
    QCOMPARE(runCli({QStringLiteral("palette"), QStringLiteral("export"), sheet,
                     QStringLiteral("3"), file})
                 .status,
             0);
    const QStringList lines = QString::fromUtf8(readFixture(file)).split(QLatin1Char('\n'));
    // The line break between the words becomes one space, and the carriage return and 0x01 at the
    // end leave no further space behind.
    QCOMPARE(lines.value(1), QStringLiteral("Name: two lines palette 3"));
    // Four header lines, sixteen colours, and the empty piece that split() yields after the final
    // line break.
    QCOMPARE(lines.size(), 4 + 16 + 1);
    const QString out = path("out.bmp");
    QCOMPARE(runCli({QStringLiteral("palette"), QStringLiteral("import"), sheet,
                     QStringLiteral("3"), file, out})
                 .status,
             0);
    QCOMPARE(readFixture(out), bytes);
}

// Each file holds the same two colours, FF0007 and 102030, so one expected result serves them all.
// They vary in what hand-made files vary in: mixed line endings, comments, colour names with
// spaces, a byte order mark, an optional # and a trailing blank line.
void CliTest::paletteImportHandWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("gpl") << "a.gpl"
                         << QByteArray("GIMP Palette\r\nName: mine\nColumns: 4\n# comment\n"
                                       "255   0   7\tRed\n  16 32 48 Navy blue\n");
    QTest::newRow("pal") << "a.pal"
                         << QByteArray("JASC-PAL\r\n0100\r\n2\r\n255 0 7\r\n16 32 48\r\n");
    QTest::newRow("hex") << "a.hex" << QByteArray("\xEF\xBB\xBF#FF0007\n102030\n\n");
    // An .act file is 256 colours of three bytes, 768 in all, and four more bytes. Bytes 768 and
    // 769 give the number of colours, high byte first: here 2, so the 254 black triples after them
    // are not colours to import. FF FF in the last two means no transparent entry.
    QByteArray act(772, '\0');
    act[0] = char(255);
    act[2] = char(7);
    act[3] = char(16);
    act[4] = char(32);
    act[5] = char(48);
    act[769] = char(2);
    act[770] = char(0xFF);
    act[771] = char(0xFF);
    QTest::newRow("act") << "a.act" << act;
}

void CliTest::paletteImportHandWritten()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    const QString file = m_dir->filePath(name);
    writeFixture(file, contents);
    const QString out = path("out.bmp");
    const Result r = runCliText({QStringLiteral("palette"), QStringLiteral("import"), m_sheet,
                                 QStringLiteral("4"), file, out});
    QCOMPARE(r.err, QString());
    QByteArray expected = m_bytes;
    // Quantised as the sliders write it: 255 -> 248, 7 -> 0; reserved bytes kept.
    const auto put = [&](int e, int red, int green, int blue) {
        expected[qsizetype(geo::colorEntryOffset(e))] = char(blue);
        expected[qsizetype(geo::colorEntryOffset(e) + 1)] = char(green);
        expected[qsizetype(geo::colorEntryOffset(e) + 2)] = char(red);
    };
    // Row 4 starts at entry 64. Two colours fill 64 and 65, and 66 to 79 keep what they had.
    put(64, 248, 0, 0);
    put(65, 16, 32, 48);
    QCOMPARE(readFixture(out), expected);
}

namespace {

// The digests and golden pictures belong to this exact script together with fixtureSheet();
// changing either one makes them all invalid.
const char* const kScript = "// test\nCol(3)\nBackground(102030)\nCopy(0,0,32,40,0,0,2)\n"
                            "Portrait(64,0,1)\n";

// The digests of the BMP files that huevane-cli wrote for the fixture sheet and
// kScript before the model had a BMP writer of its own.
const char* const kDemoBmpDigest =
    "a359f798ee3f20fc97fddd345517220fb06cb012870caf65af9a990ec14d0610";
const char* const kDemoBmpOldPortraitDigest =
    "2e2c0f06f59a860134e0adefa71451f540ff6537eab4868a339186b1f6d72607";

// Returns an empty string when the pictures agree, else a text for the failure message. Decoded
// pictures are compared rather than PNG bytes, which may differ between compressors for the same
// pixels. An unreadable golden file counts as a difference, so it cannot let a test pass.
QString differenceFromGolden(const QByteArray& png, const char* name)
{
    const huevane::Picture expected = readPng(golden(name));
    if (expected.isNull())
        return QStringLiteral("cannot read %1").arg(golden(name));
    return pictureDifference(decodePng(png), expected);
}

} // namespace

void CliTest::demoMatchesComposer_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("oldMode");
    QTest::addColumn<QByteArray>("magic");
    // Which of the two it is follows from magic: "BM" rows hold a digest, the others a file name
    // in the golden folder.
    QTest::addColumn<QByteArray>("expected"); // the BMP file's digest or the PNG's golden picture
    QTest::newRow("bmp") << "demo.bmp" << false << QByteArray("BM") << QByteArray(kDemoBmpDigest);
    QTest::newRow("bmp, old portrait")
        << "demo.bmp" << true << QByteArray("BM") << QByteArray(kDemoBmpOldPortraitDigest);
    QTest::newRow("png") << "demo.png" << false << QByteArray("\x89PNG")
                         << QByteArray("cli_demo.png");
    QTest::newRow("PNG upper case, old portrait")
        << "demo.PNG" << true << QByteArray("\x89PNG") << QByteArray("cli_demo_old_portrait.png");
    // Any other name is refused (errors()).
    QTest::newRow("BMP in any case")
        << "demo.Bmp" << false << QByteArray("BM") << QByteArray(kDemoBmpDigest);
}

void CliTest::demoMatchesComposer()
{
    QFETCH(QString, out);
    QFETCH(bool, oldMode);
    QFETCH(QByteArray, magic);
    QFETCH(QByteArray, expected);
    const QString script = path("s.script");
    writeFixture(script, kScript);
    const QString target = m_dir->filePath(out);
    QStringList words{QStringLiteral("demo"), m_sheet, script, target};
    if (oldMode)
        words.insert(1, QStringLiteral("--old-portrait"));
    const Result r = runCliText(words);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const QByteArray written = readFixture(target);
    QVERIFY(written.startsWith(magic));
    // The BMP is compared byte for byte through its digest, so a changed header field fails even
    // where the pixels agree.
    if (magic == "BM") {
        QCOMPARE(QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex(), expected);
    } else {
        const QString difference = differenceFromGolden(written, expected.constData());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// An empty script means that no script file is written at all, and %1 is then filled with its
// path.
void CliTest::demoErrors_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad Col") << QByteArray("Col(-1)\n")
                             << "huevane-cli: '-' is not a valid integer value\n";
    QTest::newRow("bad Background")
        << QByteArray("Background(GG)\n") << "huevane-cli: '$G' is not a valid integer value\n";
    QTest::newRow("missing file") << QByteArray() << "huevane-cli: File not found: \"%1\"\n";
}

void CliTest::demoErrors()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    const QString scriptPath = path("s.script");
    if (!script.isEmpty())
        writeFixture(scriptPath, script);
    else
        message = message.arg(QDir::toNativeSeparators(scriptPath));
    const QString out = path("out.bmp");
    const Result single = runCliText({QStringLiteral("demo"), m_sheet, scriptPath, out});
    QCOMPARE(single.status, 1);
    QCOMPARE(single.err, message);
    QVERIFY(!QFileInfo::exists(out));
    // The batch writes into the sheet's own folder, so a picture written in spite of the bad
    // script would land among the files listed below. The message must be the same as for a single
    // demo, with no summary line after it.
    const Result batch =
        runCliText({QStringLiteral("demo-batch"), scriptPath, m_dir->path(), m_sheet});
    QCOMPARE(batch.status, 1);
    QCOMPARE(batch.err, message);
    QStringList expected{QStringLiteral("sheet.bmp")};
    if (!script.isEmpty())
        expected << QStringLiteral("s.script");
    QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
    // Both lists are sorted the same way, so the comparison does not depend on the order in which
    // the folder is listed.
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
}

void CliTest::demoBatchSkipsBadSheet()
{
    const QString script = path("s.script");
    writeFixture(script, kScript);
    QByteArray second = m_bytes;
    // Other colours in the first palette make the second picture differ from the first, so
    // pictures written under each other's names would be noticed.
    for (int e = 0; e < 16; ++e)
        setEntry(second, e, 200, 8 * e, 40);
    const QString secondPath = path("second.bmp");
    writeFixture(secondPath, second);
    const QString bad = path("bad.bmp");
    writeFixture(bad, QByteArray("not a sheet"));
    const QString outDir = path("out");
    QVERIFY(QDir().mkdir(outDir));

    // The bad sheet stands between two good ones: the one after it must still be written, and the
    // exit status is 1 even though two pictures succeeded.
    const Result r = runCliText({QStringLiteral("demo-batch"), script, outDir, m_sheet, bad,
                                 secondPath, QStringLiteral("--png")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("huevane-cli: Cannot open \"") +
                            QDir::toNativeSeparators(bad)),
             qPrintable(r.err));
    QVERIFY2(r.err.endsWith(
                 QStringLiteral("huevane-cli: demo-batch: 2 of 3 pictures written, 1 failed\n")),
             qPrintable(r.err));
    // The listing is sorted by name, so second comes before sheet whatever the order on the
    // command line, and nothing named after bad.bmp may appear.
    QCOMPARE(QDir(outDir).entryList(QDir::Files),
             (QStringList{QStringLiteral("second.png"), QStringLiteral("sheet.png")}));
    // sheet.png is held to the same golden picture as the single demo command, so both commands
    // must compose alike.
    for (const auto& [name, goldenName] :
         {std::pair{"sheet.png", "cli_demo.png"}, std::pair{"second.png", "cli_demo_second.png"}}) {
        const QString difference = differenceFromGolden(
            readFixture(outDir + QLatin1Char('/') + QLatin1String(name)), goldenName);
        QVERIFY2(difference.isEmpty(), qPrintable(name + QStringLiteral(": ") + difference));
    }
}

QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
