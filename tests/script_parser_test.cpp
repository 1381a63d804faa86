// SPDX-License-Identifier: MIT
// The script language: line classification, the three readers, the settings
// and their mod rules, the command table, and the exact error texts.

#include "editor/model_text.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "support/error_text.h"
#include "support/fixture_files.h"
#include "support/worked_example.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using testsupport::errorOf;
using testsupport::writeFixture;

namespace {

// A script as one line of text: the settings, then each record up to the first
// of kind 0 as kind(values).
QString describe(const DemoScript& s)
{
    // The colour is formatted on its own because toUpper() is meant for its hex digits alone. It
    // is padded to six digits, so black reads 000000.
    QString text =
        QStringLiteral("Col=%1 X=%2 Y=%3 Bg=%4 Pal=%5 |")
            .arg(s.columns)
            .arg(s.xPadding)
            .arg(s.yPadding)
            .arg(QStringLiteral("%1").arg(s.backgroundColor, 6, 16, QLatin1Char('0')).toUpper())
            .arg(s.paletteLimit);
    // The table size is tested first, so that a full table, which has no record of kind 0, is not
    // read past its end. The command count is left out on purpose here: restIsZero() checks it
    // against the records.
    for (int r = 0; r < kCommandTableSize && s.commands[r].kind != kNoCommand; ++r) {
        QStringList values;
        for (qint32 v : s.commands[r].values)
            values << QString::number(v);
        text += QStringLiteral(" %1(%2)").arg(s.commands[r].kind).arg(values.join(u','));
    }
    return text;
}

// Every record from the first of kind 0 on is all zero, and that first one is
// where the command count says.
bool restIsZero(const DemoScript& s)
{
    // With a full table this loop has nothing to do, and the second one covers the whole table.
    for (int r = s.commandCount; r < kCommandTableSize; ++r) {
        if (!(s.commands[r] == ScriptCommand()))
            return false;
    }
    for (int r = 0; r < s.commandCount; ++r) {
        if (s.commands[r].kind == kNoCommand)
            return false;
    }
    return true;
}

// Gives an empty string when the text parses without an error, which lines() uses as its test for
// success.
QString parseError(const QByteArray& text)
{
    return errorOf([&] { parseScriptText(huevane::toBytes(text)); });
}

// Like parseError(), but through parseScript(), so that opening and reading the file are covered
// too.
QString fileError(const QString& path)
{
    return errorOf([&] { parseScript(toUtf8(path)); });
}

// What describe() gives for a script that sets nothing. Rows that contain just commands append
// their records to it.
const QString D = QStringLiteral("Col=1 X=2 Y=2 Bg=000000 Pal=10 |");

} // namespace

class ScriptParserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
    void workedExample();
    void commandLimit();
    void files();
};

// A row holds either a result or an error text, with the other left empty; lines() decides by the
// error which of the two to check.
void ScriptParserTest::lines_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("parsed"); // describe() of the result, or empty on error
    QTest::addColumn<QString>("error");

    auto ok = [](const char* name, const QByteArray& script, const QString& parsed) {
        QTest::newRow(name) << script << parsed << QString();
    };
    auto bad = [](const char* name, const QByteArray& script, const QString& error) {
        QTest::newRow(name) << script << QString() << error;
    };
    // The wording shared by the value errors; the argument is the text that the reader quotes. An
    // empty argument gives a message with nothing between the quotes.
    const QString invalid = QStringLiteral("'%1' is not a valid integer value");

    ok("empty file", "", D);
    // A keyword counts when "(" follows it, with spaces allowed between. "Columns(4)" merely
    // begins like Col, and a bare "Col" or "Palettes" has no parenthesis, so these lines change
    // nothing.
    ok("blank and unknown lines", "\n\nhello\nColumns(4)\nCol\nPalettes\n", D);
    ok("spaces everywhere", "  Copy  ( 1 , 2 , 3 , 4 , 5 , 6 , 7 )  ", D + " 1(1,2,3,4,5,6,7)");
    ok("spaces then comment", "     // Col(4)", D);
    ok("comment only at the start", "Col(4)//x",
       QStringLiteral("Col=4 X=2 Y=2 Bg=000000 Pal=10 |"));
    ok("keywords are case-sensitive", "copy(1,2,3,4,5,6,7)\nCOL(4)\nportrait(1,1,1)", D);
    ok("three values", "Copy(1,2,3)", D + " 1(1,2,3,0,0,0,0)");
    // The command reader drops characters that are not digits instead of refusing them: "-5" gives
    // 5, "1.5" gives 15 and "1F" gives 1. The settings are stricter, as the rows for Col further
    // down show.
    ok("only digits count", "Copy(-5,1.5,1F,+2,x3,0,1)", D + " 1(5,15,1,2,3,0,1)");
    ok("largest value", "Copy(2147483647,0)", D + " 1(2147483647,0,0,0,0,0,0)");
    ok("portrait keeps seven values", "Portrait(1,2,3,4,5,6,7)", D + " 2(1,2,3,4,5,6,7)");
    // Seven values are stored for a record and the rest are dropped, without spilling into the
    // next command.
    ok("values beyond the seventh ignored", "Copy(1,2,3,4,5,6,7,8,9)\nPortrait(4,5,6)",
       D + " 1(1,2,3,4,5,6,7) 2(4,5,6,0,0,0,0)");
    // The first ")" ends the values, so "3,4)" is not read.
    ok("text after the parenthesis ignored", "Copy(1,2)3,4)\nCol(4)x",
       QStringLiteral("Col=4 X=2 Y=2 Bg=000000 Pal=10 | 1(1,2,0,0,0,0,0)"));
    ok("tab inside values dropped", "Copy(\t1,2\t)", D + " 1(1,2,0,0,0,0,0)");
    // Col keeps the remainder by 256: 259 - 256 = 3, 256 gives 0, and 2147483647 gives 255.
    ok("Col 259 gives 3", "Col(259)", QStringLiteral("Col=3 X=2 Y=2 Bg=000000 Pal=10 |"));
    ok("Col 256 gives 0", "Col(256)", QStringLiteral("Col=0 X=2 Y=2 Bg=000000 Pal=10 |"));
    ok("Col leading zeros", "Col(007)", QStringLiteral("Col=7 X=2 Y=2 Bg=000000 Pal=10 |"));
    ok("Col largest", "Col(2147483647)", QStringLiteral("Col=255 X=2 Y=2 Bg=000000 Pal=10 |"));
    ok("paddings", "XPadding(8)\nYPadding (0)", QStringLiteral("Col=1 X=8 Y=0 Bg=000000 Pal=10 |"));
    // Palettes keeps the remainder by 8, so 12 gives 4. The default of 10 does not pass through
    // this rule and stands when the script has no Palettes line.
    ok("Palettes 8 gives 0", "Palettes(8)", QStringLiteral("Col=1 X=2 Y=2 Bg=000000 Pal=0 |"));
    ok("Palettes 12 gives 4", "Palettes(12)", QStringLiteral("Col=1 X=2 Y=2 Bg=000000 Pal=4 |"));
    ok("Palettes 9 gives 1", "Palettes(9)", QStringLiteral("Col=1 X=2 Y=2 Bg=000000 Pal=1 |"));
    // The script writes red first, while the stored value has red in its lowest byte, so the outer
    // two bytes change places: FF8000 is stored as 0080FF.
    ok("Background blue", "Background(0000FF)", QStringLiteral("Col=1 X=2 Y=2 Bg=FF0000 Pal=10 |"));
    ok("Background FF8000", "Background(ff8000)",
       QStringLiteral("Col=1 X=2 Y=2 Bg=0080FF Pal=10 |"));
    // Eight digits are accepted but the top two are discarded: 12345678 leaves 345678, stored as
    // 785634.
    ok("Background low 24 bits only", "Background(12345678)",
       QStringLiteral("Col=1 X=2 Y=2 Bg=785634 Pal=10 |"));
    ok("Background FFFFFFFF", "Background(FFFFFFFF)",
       QStringLiteral("Col=1 X=2 Y=2 Bg=FFFFFF Pal=10 |"));
    // Settings apply to the script as a whole: the last Col wins, even though a command stands
    // before it.
    ok("setting after the commands", "Col(2)\nCopy(1)\nCol(5)\nPortrait(1,2,3)",
       QStringLiteral("Col=5 X=2 Y=2 Bg=000000 Pal=10 | 1(1,0,0,0,0,0,0) 2(1,2,3,0,0,0,0)"));
    ok("CR LF and lone CR", "Col(4)\r\nXPadding(8)\rYPadding(9)\r\n",
       QStringLiteral("Col=4 X=8 Y=9 Bg=000000 Pal=10 |"));
    // The literal is split because a hex escape takes in as many hex digits as follow it, and the
    // C of "Col" is one.
    ok("byte-order mark skipped",
       "\xEF\xBB\xBF"
       "Col(4)",
       QStringLiteral("Col=4 X=2 Y=2 Bg=000000 Pal=10 |"));

    // An empty value is an error, whether between commas, before the ")" or as the sole content;
    // it is not read as 0.
    bad("two commas", "Copy(1,,2)", invalid.arg(QString()));
    bad("comma before parenthesis", "Copy(1,)", invalid.arg(QString()));
    bad("no values", "Portrait()", invalid.arg(QString()));
    bad("value too large", "Copy(0,2147483648)", invalid.arg(QStringLiteral("2147483648")));
    // The quoted text stops after 64 characters and an ellipsis takes the place of the rest.
    bad("long value cut in the message", QByteArray("Copy(") + QByteArray(100, '9') + ")",
        invalid.arg(QString(64, u'9') + QChar(0x2026)));
    // The last character takes two UTF-16 units, the 64th and 65th. A cut at 64 would leave half
    // of it, so the message keeps just the 63 zeros.
    bad("long text cut between characters",
        QByteArray("Col(") + QByteArray(63, '0') + "\xF0\x9F\x98\x80)",
        invalid.arg(QString(63, u'0') + QChar(0x2026)));
    // Values past the seventh are not stored, yet a malformed one still fails the script.
    bad("value beyond the seventh still checked", "Copy(1,2,3,4,5,6,7,8,,9)",
        invalid.arg(QString()));
    // A setting stops at the first character it cannot use and quotes the text up to and including
    // it, so "-1" is reported as "-".
    bad("Col minus", "Col(-1)", invalid.arg(QStringLiteral("-")));
    bad("Col 1a", "Col(1a)", invalid.arg(QStringLiteral("1a")));
    bad("Col plus", "Col(+4)", invalid.arg(QStringLiteral("+")));
    bad("Col too large", "Col(2147483648)", invalid.arg(QStringLiteral("2147483648")));
    // The tenth 9 already takes the value past 2147483647, so reading stops there and ten digits
    // are quoted of the eleven.
    bad("XPadding eleven digits", "XPadding(99999999999)",
        invalid.arg(QStringLiteral("9999999999")));
    bad("Col tab", "Col(\t4)", invalid.arg(QStringLiteral("\t")));
    // The two bytes of the accented letter are quoted as one whole character.
    bad("Col non-ASCII", "Col(4\xC3\xA9)", invalid.arg(QStringLiteral("4\u00E9")));
    bad("comment later in a line is not one", "Col(4//)", invalid.arg(QStringLiteral("4/")));
    // Background errors carry a "$" before the digits, also when there are no digits.
    bad("Background GG", "Background(GG)", invalid.arg(QStringLiteral("$G")));
    bad("Background minus", "Background(-1)", invalid.arg(QStringLiteral("$-")));
    // Eight hex digits fill 32 bits; the ninth is too many.
    bad("Background nine digits", "Background(100000000)",
        invalid.arg(QStringLiteral("$100000000")));
    bad("empty Col", "Col()", invalid.arg(QString()));
    // Spaces are dropped before the value is judged, so this is the same as no value.
    bad("empty Palettes", "Palettes( )", invalid.arg(QString()));
    bad("empty Background", "Background()", invalid.arg(QStringLiteral("$")));
    bad("Col without parenthesis", "Col(4",
        QStringLiteral("Line 1 of the script has no \")\" after its \"(\"."));
    bad("Copy without parenthesis", "// first\r\n\r\nCopy(1,2,3",
        QStringLiteral("Line 3 of the script has no \")\" after its \"(\"."));
    bad("Background without parenthesis", "Background(FF",
        QStringLiteral("Line 1 of the script has no \")\" after its \"(\"."));
    // The bad character is met before the missing ")" is noticed, so its error is the one
    // reported.
    bad("bad character before the line ends", "Col(4a", invalid.arg(QStringLiteral("4a")));
    bad("error after good lines", "Col(4)\nCopy(1,2)\nXPadding(x)",
        invalid.arg(QStringLiteral("x")));
}

void ScriptParserTest::lines()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, parsed);
    QFETCH(QString, error);
    if (!error.isEmpty()) {
        QCOMPARE(parseError(script), error);
        return;
    }
    // Parsed once for the error alone, so that an unexpected one shows up as a readable
    // difference; the second parse then fetches the result.
    QCOMPARE(parseError(script), QString());
    const DemoScript s = parseScriptText(huevane::toBytes(script));
    QCOMPARE(describe(s), parsed);
    QVERIFY(restIsZero(s));
}

void ScriptParserTest::workedExample()
{
    const DemoScript s = parseScriptText(testsupport::kWorkedExampleScript);
    // QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(s.columns, quint8(4));
    QCOMPARE(s.xPadding, 8);
    QCOMPARE(s.yPadding, 2);
    QCOMPARE(s.backgroundColor, ColorValue(0x303030));
    QCOMPARE(s.paletteLimit, 6);
    QCOMPARE(s.commandCount, 3);
    QCOMPARE(s.commands[0], (ScriptCommand{kCopyCommand, {0, 0, 32, 40, 0, 0, 2}}));
    QCOMPARE(s.commands[1], (ScriptCommand{kCopyCommand, {32, 0, 32, 40, 64, 0, 2}}));
    QCOMPARE(s.commands[2], (ScriptCommand{kPortraitCommand, {128, 0, 1, 0, 0, 0, 0}}));
    QVERIFY(restIsZero(s));
}

void ScriptParserTest::commandLimit()
{
    QByteArray script;
    // The first value of a command is its index, so the check on record 2047 shows that the last
    // one landed in the last place.
    for (int i = 0; i < kCommandTableSize; ++i)
        script += "Copy(" + QByteArray::number(i) + ",1,1,1,0,0,1)\n";
    const DemoScript full = parseScriptText(huevane::toBytes("// a full table\n" + script));
    QCOMPARE(full.commandCount, kCommandTableSize);
    QCOMPARE(full.commands[2047].values[0], 2047);
    QCOMPARE(parseError("// one too many\n" + script + "Portrait(0,0,1)\n"),
             QStringLiteral("Line 2,050 is command line 2,049 of the script, and a script may "
                            "have at most 2,048 command lines."));
    // Other lines do not count towards the limit.
    QCOMPARE(parseScriptText(huevane::toBytes(script + "Col(3)\n// more\n")).columns, quint8(3));
}

// The checks that work on any system come first, because the count of open files at the end may
// skip the rest of the test.
void ScriptParserTest::files()
{
    QTemporaryDir dir;
    QCOMPARE(parseError(QByteArray()), QString());
    const QString missing = dir.filePath(QStringLiteral("missing.script"));
    const QString notFound =
        QStringLiteral("File not found: \"%1\"").arg(QDir::toNativeSeparators(missing));
    QCOMPARE(fileError(missing), notFound);
    const QString folder = fileError(dir.path());
    QVERIFY2(folder.contains(QStringLiteral("it is a folder")), qPrintable(folder));

    const QString big = dir.filePath(QStringLiteral("big.script"));
    {
        // resize() sets the length without writing the content, so a file one byte over the limit
        // costs little. The block closes it before it is parsed.
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(ScriptParser::kMaxScriptSize + 1));
    }
    const QString tooLarge = fileError(big);
    QVERIFY2(tooLarge.contains(QStringLiteral("16,777,216")), qPrintable(tooLarge));

    // A script file is closed again, also after an error: the process holds
    // no more open files than before.
    const QString path = dir.filePath(QStringLiteral("a.script"));
    // The second line fails, so the error arises after the file has been opened.
    writeFixture(path, "Col(7)\nCol(x)\n");
    const QDir openFiles(QStringLiteral("/proc/self/fd"));
    if (!openFiles.exists())
        QSKIP("this system does not list a process's open files");
    // QDir::System is needed because entries for pipes and sockets are links to names that do not
    // exist as files. Listing the folder may open a descriptor itself, but it does so for both
    // counts alike.
    const qsizetype before = openFiles.entryList(QDir::System | QDir::Files).size();
    // Repeated so that a file left open by either kind of error would raise the count.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fileError(path), QStringLiteral("'x' is not a valid integer value"));
        QCOMPARE(fileError(missing), notFound);
    }
    // The same must hold for a script that parses without an error.
    writeFixture(path, "Col(7)\n");
    QCOMPARE(parseScript(toUtf8(path)).columns, quint8(7));
    QCOMPARE(openFiles.entryList(QDir::System | QDir::Files).size(), before);
}

QTEST_GUILESS_MAIN(ScriptParserTest)
#include "script_parser_test.moc"
