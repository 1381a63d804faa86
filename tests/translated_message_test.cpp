// SPDX-License-Identifier: MIT
// The model's messages in another language: real failures (a damaged sheet,
// a palette file with a bad line, a broken script, names with control
// characters and bytes that are not UTF-8) keep their English text byte for
// byte; with a translator installed every pattern of a message, the reasons
// nested in it too, comes out translated while the names put into it keep
// their escaping; with none the translated text is the English one.

#include "editor/model_text.h"
#include "editor/translated_message.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "model/palette/palette_file.h"
#include "model/sheet/sheet_document.h"
#include "support/fixture_files.h"
#include "support/marking_translator.h"
#include "support/sheet_builder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include <unistd.h>

using namespace testsupport;
using huevane::HuevaneError;
using huevane::Message;

namespace {

// What fails: throws the HuevaneError under test.
using Failure = std::function<void()>;

// Every context of the model's patterns and of this test's.
MarkingTranslator* newMarkingTranslator(std::optional<MarkingTranslator>& translator)
{
    // The outer "Cannot open" of a sheet turns its arguments round, as a
    // language may, and thousands are grouped with a dot.
    return &translator.emplace(QStringList{QStringLiteral("Sheets"), QStringLiteral("Files"),
                                           QStringLiteral("Palettes"), QStringLiteral("Demos"),
                                           QStringLiteral("Tests"), QStringLiteral("Numbers")},
                               QHash<QString, QString>{{QStringLiteral("Cannot open \"%1\": %2"),
                                                        QStringLiteral("<%2 (\u00BB%1\u00AB)>")},
                                                       {QStringLiteral(","), QStringLiteral(".")}});
}

// Returns a copy of the error, so the tests can ask for its texts after the model's objects that
// threw it are gone. Another type of exception is not caught here and goes on to the caller.
HuevaneError caught(const Failure& failure)
{
    try {
        failure();
    } catch (const HuevaneError& e) {
        return e;
    }
    // A step that does not throw ends the whole test program here, since there is no error to
    // return.
    qFatal("the failure under test did not fail");
}

// Opens nothing yet: the sheet is opened when caught() calls the closure. The name is captured by
// value because the row that holds the closure outlives this call.
Failure openSheet(const QString& name)
{
    return [name] { huevane::SheetDocument().open(huevane::toUtf8(name)); };
}

// The same kind of delayed call for a palette file. The names are relative, so they are looked up
// in the folder that initTestCase() makes current.
Failure readPalette(const QString& name)
{
    return [name] { huevane::readPaletteFile(huevane::toUtf8(name)); };
}

// The closure keeps the pointer and not the text, so the text must live until the row has run. The
// rows pass string literals, which do.
Failure parseScript(const char* text)
{
    return [text] { huevane::parseScriptText(std::string_view(text)); };
}

// A name with a byte that is not UTF-8, as the window holds it.
QString nameWithByte(const char* before, uchar byte, const char* after)
{
    // The byte 0xFE becomes U+DCFE, a lone low surrogate. Valid UTF-8 cannot decode to one, so it
    // cannot be mistaken for a character of the name, and huevane::toUtf8() can give the byte
    // back.
    return QString::fromUtf8(before) + QChar(char16_t(0xDC00 + byte)) + QString::fromUtf8(after);
}

} // namespace

// Makes the type usable in addColumn() and QFETCH. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(huevane::Message)

class TranslatedMessageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    // Qt Test pairs each slot with the one of the same name ending in _data, and runs the slot
    // once for each row that one adds.
    void failures_data();
    void failures();
    void patterns_data();
    void patterns();

private:
    // The current directory of the process during the tests, which lets the expected texts hold
    // bare file names instead of a temporary path.
    QTemporaryDir m_dir;
    // Empty until a test reaches its translated half. It holds the object itself, whose address
    // the application is given, and cleanup() looks here to see whether there is one to withdraw.
    std::optional<MarkingTranslator> m_translator;
};

// Writes the damaged files once for all rows. Each is broken in one place, so that the message
// expected of it is the first thing the model has to say.
void TranslatedMessageTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const QByteArray sheet = patternedSheet();
    // Cut to 100 bytes, below the 1,078 of the headers and table (14 + 40 + 256 * 4). The length
    // kept here is the count that the message names.
    writeFixture(QStringLiteral("short.bmp"), sheet.left(100));
    writeFixture(QStringLiteral("line\nbreak.bmp"), sheet.left(30));
    QByteArray eightBits = sheet;
    // A BMP file has its bits per pixel in the 16 bits at offset 28. With 24 there and the length
    // left whole, the file passes the length check and fails on its depth, a message nested one
    // level deeper.
    putU16(eightBits, 28, 24);
    // Through the model's writer, which takes the name's bytes as they are.
    huevane::writeFileSafely(huevane::toUtf8(nameWithByte("bits", 0xFE, ".bmp")),
                             huevane::toBytes(eightBits));
    writeFixture(QStringLiteral("channel.gpl"), "GIMP Palette\n1 2 3\n4 300 6\n");
    writeFixture(QStringLiteral("control.hex"), "112233\n44\x01"
                                                "566\n");
    // A folder with a sheet's name, so that opening it fails on its kind and not on its contents.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.bmp")));
}

// QTemporaryDir cannot remove a name that is not UTF-8.
void TranslatedMessageTest::cleanupTestCase()
{
    // The name must be built exactly as in initTestCase(). The result 0 also shows that the file
    // was written under the raw byte 0xFE and not under a replacement character.
    QCOMPARE(::unlink(huevane::toUtf8(nameWithByte("bits", 0xFE, ".bmp")).c_str()), 0);
}

// Runs after each row, also one that left early at a failed comparison. Otherwise its translator
// would still be installed when the next row compares its English text.
void TranslatedMessageTest::cleanup()
{
    if (m_translator) {
        // The application holds a pointer to the object inside the optional, so it is withdrawn
        // before reset() destroys that object.
        QCoreApplication::removeTranslator(&*m_translator);
        m_translator.reset();
    }
}

// In the marked column each translated pattern stands as "<Context: text>", with the patterns
// nested in it inside its brackets. A level that was not looked up would show up without brackets
// of its own.
void TranslatedMessageTest::failures_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("marked");
    // The outer pattern is the one newMarkingTranslator() replaces with "<%2 (»%1«)>": the reason,
    // argument 2, comes first and the name last, with no context shown. The inner pattern keeps
    // its wording, but the separator of its count turns 1,078 into 1.078.
    QTest::newRow("short sheet")
        << openSheet(QStringLiteral("short.bmp"))
        << QByteArray("Cannot open \"short.bmp\": The file is too short to be a sheet: it has 100 "
                      "bytes, and a sheet needs at least 1,078 (its headers and 256-colour table).")
        << QStringLiteral("<<Sheets: The file is too short to be a sheet: it has 100 bytes, and a "
                          "sheet needs at least 1.078 (its headers and 256-colour table).> "
                          "(\u00BBshort.bmp\u00AB)>");
    // The line feed in the name must come out as a backslash and an n in both texts, also where
    // the translation moves the name to the end.
    QTest::newRow("line break in a sheet's name")
        << openSheet(QStringLiteral("line\nbreak.bmp"))
        << QByteArray("Cannot open \"line\\nbreak.bmp\": The file is too short to be a sheet: it "
                      "has 30 bytes, and a sheet needs at least 1,078 (its headers and 256-colour "
                      "table).")
        << QStringLiteral("<<Sheets: The file is too short to be a sheet: it has 30 bytes, and a "
                          "sheet needs at least 1.078 (its headers and 256-colour table).> "
                          "(\u00BBline\\nbreak.bmp\u00AB)>");
    // The full stop belongs to the middle pattern, so in the marked text it stands after the
    // innermost bracket and before the next one.
    QTest::newRow("not UTF-8 in a damaged sheet's name, three levels")
        << openSheet(nameWithByte("bits", 0xFE, ".bmp"))
        << QByteArray(
               "Cannot open \"bits\\xFE.bmp\": Bitmap image is not valid: it has 24 bits per "
               "pixel, and a sheet has 8.")
        << QStringLiteral("<<Sheets: Bitmap image is not valid: <Sheets: it has 24 bits per pixel, "
                          "and a sheet has 8>.> (\u00BBbits\\xFE.bmp\u00AB)>");
    // This pattern has a full stop of its own after %2, unlike the one for damaged sheets, so the
    // replacement does not match it and name and reason keep their order.
    QTest::newRow("a folder, the reason nested")
        << openSheet(QStringLiteral("folder.bmp"))
        << QByteArray("Cannot open \"folder.bmp\": it is a folder.")
        << QStringLiteral("<Files: Cannot open \"folder.bmp\": <Files: it is a folder>.>");
    // The system's reason is a plain value and not a pattern, so it has no brackets and stays in
    // English.
    QTest::newRow("missing file, the system's reason")
        << openSheet(QStringLiteral("missing\x1B[1m.bmp"))
        << QByteArray("Cannot open \"missing\\x1B[1m.bmp\": No such file or directory.")
        << QStringLiteral("<Files: Cannot open \"missing\\x1B[1m.bmp\": No such file or "
                          "directory.>");
    // The line number and the reason are separate patterns: the inner one has no full stop, the
    // outer one adds it.
    QTest::newRow("palette channel out of range")
        << readPalette(QStringLiteral("channel.gpl"))
        << QByteArray("Palette file line 3: \"300\" is not a channel value from 0 to 255.")
        << QStringLiteral("<Palettes: Palette file line 3: <Palettes: \"300\" is not a channel "
                          "value from 0 to 255>.>");
    // Line, byte and character are all values of one pattern, so there is a single pair of
    // brackets.
    QTest::newRow("control character in a palette file")
        << readPalette(QStringLiteral("control.hex"))
        << QByteArray("Palette file line 2, byte 3: the control character 0x01 has no place in a "
                      "palette file.")
        << QStringLiteral("<Palettes: Palette file line 2, byte 3: the control character 0x01 has "
                          "no place in a palette file.>");
    // No file of this name is written, yet the extension is what is complained of: it is judged
    // before the file is looked for. The list of extensions is a message of its own, so a language
    // can choose its word for "or".
    QTest::newRow("palette name without extension, a nested list")
        << readPalette(QStringLiteral("colours\r.txt"))
        << QByteArray("\"colours\\r.txt\" has no palette file extension: use .gpl, .pal, .act or "
                      ".hex.")
        << QStringLiteral("<Palettes: \"colours\\r.txt\" has no palette file extension: use "
                          "<Palettes: .gpl, .pal, .act or .hex>.>");
    QTest::newRow("script line without its \")\"")
        << parseScript("Col(\n") << QByteArray("Line 1 of the script has no \")\" after its \"(\".")
        << QStringLiteral("<Demos: Line 1 of the script has no \")\" after its \"(\".>");
    // The value keeps its DEL character up to the message, where it is shown as \x7F.
    QTest::newRow("script value not a number")
        << parseScript("XPadding(1\x7F)\n") << QByteArray("'1\\x7F' is not a valid integer value")
        << QStringLiteral("<Demos: '1\\x7F' is not a valid integer value>");
    // 256 is the first number past the end of the range, and the constructor itself throws.
    QTest::newRow("index out of range")
        << Failure([] { huevane::EntryIndex(256); })
        << QByteArray("There is no colour-table entry 256; entries run from 0 to 255.")
        << QStringLiteral("<Sheets: There is no colour-table entry 256; entries run from 0 to "
                          "255.>");
}

// The English text is the one the model has always composed; translated, each
// level is said by the translator and the names keep their escaping.
void TranslatedMessageTest::failures()
{
    QFETCH(Failure, failure);
    QFETCH(QByteArray, english);
    QFETCH(QString, marked);
    // The error is caught while no translator is installed and translated further down with one.
    // It must therefore keep its patterns and values apart, not just a finished text.
    const HuevaneError error = caught(failure);
    QCOMPARE(QByteArray::fromStdString(error.text()), english);
    QCOMPARE(QByteArray(error.what()), english);
    QCOMPARE(huevane::translatedMessage(error), huevane::toQString(error.text()));

    // The translator is built inside the member, so cleanup() can still reach it if a later
    // comparison leaves the test early.
    QVERIFY(QCoreApplication::installTranslator(newMarkingTranslator(m_translator)));
    QCOMPARE(huevane::translatedMessage(error), marked);
    // The error's own text stays English whatever is installed.
    QCOMPARE(QByteArray::fromStdString(error.text()), english);
}

// These messages stand alone, without an error around them. Their English column is therefore the
// raw text, with control characters as they are, while the marked column is escaped.
void TranslatedMessageTest::patterns_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("marked");
    // Names %2 first and %1 twice, which the first three rows use to check order, repetition and a
    // missing argument.
    const auto pattern = HUEVANE_MESSAGE("Tests", "%2 before %1, %1 again");
    QTest::newRow("arguments in any order, any number of times")
        << Message(pattern, {std::string("a"), std::string("b")})
        << QByteArray("b before a, a again") << QStringLiteral("<Tests: b before a, a again>");
    // The values look like markers themselves. Replacing %1 throughout and then %2 would change
    // the "%2.bmp" just put in, so the pattern has to be filled in a single pass.
    QTest::newRow("a marker in a value is not replaced")
        << Message(pattern, {std::string("%2.bmp"), std::string("%1")})
        << QByteArray("%1 before %2.bmp, %2.bmp again")
        << QStringLiteral("<Tests: %1 before %2.bmp, %2.bmp again>");
    QTest::newRow("a marker without its argument stays")
        << Message(pattern, {std::string("a")}) << QByteArray("%2 before a, a again")
        << QStringLiteral("<Tests: %2 before a, a again>");
    // The first % is followed by a space and the last one ends the text, so neither is a marker.
    // Of "100% of %1%" just the %1 gives way to x.
    QTest::newRow("a % that is no marker stays")
        << Message(HUEVANE_MESSAGE("Tests", "100% of %1%"), {std::string("x")})
        << QByteArray("100% of x%") << QStringLiteral("<Tests: 100% of x%>");
    // The line feed stays raw in the English text and becomes \n in the translated one, even two
    // levels down.
    QTest::newRow("nested two deep")
        << Message(HUEVANE_MESSAGE("Tests", "[%1]"),
                   {Message(HUEVANE_MESSAGE("Tests", "(%1)"), {std::string("v\n")})})
        << QByteArray("[(v\n)]") << QStringLiteral("<Tests: [<Tests: (v\\n)>]>");
    const auto bytes = HUEVANE_MESSAGE("Tests", "%1 bytes");
    QTest::newRow("a count grouped by thousands")
        << Message(bytes, {Message::count(1234567)}) << QByteArray("1,234,567 bytes")
        << QStringLiteral("<Tests: 1.234.567 bytes>");
    QTest::newRow("a count of three digits has no separator")
        << Message(bytes, {Message::count(999)}) << QByteArray("999 bytes")
        << QStringLiteral("<Tests: 999 bytes>");
    // Six digits fill two groups exactly. If the sign were counted as a digit, the text would
    // begin with "-,100".
    QTest::newRow("a negative count, the sign outside the groups")
        << Message(bytes, {Message::count(-100000)}) << QByteArray("-100,000 bytes")
        << QStringLiteral("<Tests: -100.000 bytes>");
    // The magnitude is one more than the greatest std::int64_t, so negating the number before
    // grouping it would overflow.
    QTest::newRow("the lowest count")
        << Message(bytes, {Message::count(std::numeric_limits<std::int64_t>::min())})
        << QByteArray("-9,223,372,036,854,775,808 bytes")
        << QStringLiteral("<Tests: -9.223.372.036.854.775.808 bytes>");
    // This is 2 to the power of 65, which no 64-bit integer holds, so the count is handed over as
    // its digits.
    QTest::newRow("a count wider than 64 bits")
        << Message(bytes, {Message::countOfDigits("36893488147419103232")})
        << QByteArray("36,893,488,147,419,103,232 bytes")
        << QStringLiteral("<Tests: 36.893.488.147.419.103.232 bytes>");
    // A message made from a string alone has no pattern to look up: it gets no brackets, and its
    // %1 is not a marker.
    QTest::newRow("a value alone") << Message(std::string("as it is: %1"))
                                   << QByteArray("as it is: %1") << QStringLiteral("as it is: %1");
}

// Composition of a message's text, in English and through a translator; the
// escaping is the error's, not the message's.
void TranslatedMessageTest::patterns()
{
    QFETCH(Message, message);
    QFETCH(QByteArray, english);
    QFETCH(QString, marked);
    QCOMPARE(QByteArray::fromStdString(message.text()), english);
    // Without a translator the result is still not message.text() itself: translatedMessage()
    // escapes control characters, so the expected text has to be escaped as well.
    QCOMPARE(huevane::translatedMessage(message),
             huevane::toQString(HuevaneError::escapeControls(message.text())));
    QVERIFY(QCoreApplication::installTranslator(newMarkingTranslator(m_translator)));
    QCOMPARE(huevane::translatedMessage(message), marked);
}

// Makes a QCoreApplication, which installing a translator needs, but no GUI.
QTEST_GUILESS_MAIN(TranslatedMessageTest)
#include "translated_message_test.moc"
