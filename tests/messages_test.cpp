// SPDX-License-Identifier: MIT
// Messages never carry raw control characters, wherever their text comes
// from (a file's bytes, a path, a script): they are shown escaped, so that a
// NUL cannot cut a message short, an escape sequence cannot drive the
// terminal and a line break cannot fake a line of its own.

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "support/cli_run.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The first control byte of an error output but its closing line feed, or -1.
qsizetype firstControlByte(const QByteArray& err)
{
    for (qsizetype i = 0; i + 1 < err.size(); ++i) {
        const uchar c = uchar(err[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return i;
    }
    return -1;
}

} // namespace

class MessagesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escaped_data();
    void escaped();
    void utf16PaletteFile();
    void controlsInAPath();
};

void MessagesTest::escaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Cannot save \"a.bmp\": No space left on device."
                           << "Cannot save \"a.bmp\": No space left on device.";
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("Grüße, 日本, \U0001F600") << QStringLiteral("Grüße, 日本, \U0001F600");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "a\\x00b";
    QTest::newRow("escape sequence") << "\x1B[31mred\x1B[0m"
                                     << "\\x1B[31mred\\x1B[0m";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree"
                                 << "one\\ntwo\\r\\nthree";
    QTest::newRow("bell, backspace, DEL") << "\a\b\x7F"
                                          << "\\x07\\x08\\x7F";
    QTest::newRow("tab stays") << "'\t' is not a valid integer value"
                               << "'\t' is not a valid integer value";
    QTest::newRow("C1 controls") << QStringLiteral("\u0085\u009B") << "\\u0085\\u009B";
    QTest::newRow("a backslash stays") << "C:\\x00 is a path"
                                       << "C:\\x00 is a path";
    QTest::newRow("a byte of a name that is not UTF-8")
        << QStringLiteral("\"out") + QChar(0xDCFE) + QStringLiteral(".bmp\"") << "\"out\\xFE.bmp\"";
    // U+1F4E8 is D83D DCE8: its second half is a whole character's, not a byte.
    QTest::newRow("a character whose second half looks like a byte")
        << QStringLiteral("\U0001F4E8 mail") << QStringLiteral("\U0001F4E8 mail");
    QTest::newRow("a byte of a name right after such a character")
        << QStringLiteral("\U0001F4E8") + QChar(0xDCE8) << QStringLiteral("\U0001F4E8\\xE8");
    QTest::newRow("a byte of a name first")
        << QString(QChar(0xDC80)) + QStringLiteral("a") << "\\x80a";
}

void MessagesTest::escaped()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const huevane::HuevaneError error(huevane::toUtf8(text));
    QCOMPARE(huevane::toQString(error.text()), shown);
    // what() is the same text, whole.
    QCOMPARE(QString::fromUtf8(error.what()), shown);
    // Escaping twice changes nothing: a message built from another's text
    // shows it the same way.
    QCOMPARE(huevane::toQString(huevane::HuevaneError(error.text()).text()), shown);
}

// A .hex palette saved as UTF-16 is refused at its first NUL, which the
// message names and does not write raw.
void MessagesTest::utf16PaletteFile()
{
    QTemporaryDir dir;
    const QString sheet = writeFixture(dir.filePath(QStringLiteral("s.bmp")), blankSheet());
    QByteArray utf16("\xFF\xFE", 2);
    for (const char c : QByteArray("FF0000\n00FF00\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    const QString palette = writeFixture(dir.filePath(QStringLiteral("colors.hex")), utf16);
    const QString out = dir.filePath(QStringLiteral("out.bmp"));
    const CliRun run = runCli({QStringLiteral("palette"), QStringLiteral("import"), sheet,
                               QStringLiteral("2"), palette, out});
    const QByteArray& err = run.err;
    QCOMPARE(run.status, 1);
    QVERIFY2(err.startsWith("huevane-cli: ") && err.endsWith('\n'), err.constData());
    QCOMPARE(firstControlByte(err), qsizetype(-1));
    QVERIFY2(err.contains("line 1, byte 4: the control character 0x00 has no place"),
             err.constData());
    QVERIFY(!QFileInfo::exists(out));
}

// An output path that holds an escape character and a line break, in a
// folder that does not exist: the message names it with both escaped.
void MessagesTest::controlsInAPath()
{
    QTemporaryDir dir;
    const QString sheet = writeFixture(dir.filePath(QStringLiteral("s.bmp")), blankSheet());
    const QString folder = dir.filePath(QStringLiteral("no\x1B[2Jsuch\nfolder"));
    const CliRun run = runCli({QStringLiteral("null"), sheet, folder + QStringLiteral("/out.bmp")});
    const QByteArray& err = run.err;
    QCOMPARE(run.status, 1);
    QCOMPARE(firstControlByte(err), qsizetype(-1));
    QVERIFY2(err.contains("no\\x1B[2Jsuch\\nfolder/out.bmp"), err.constData());
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_GUILESS_MAIN(MessagesTest)
#include "messages_test.moc"
