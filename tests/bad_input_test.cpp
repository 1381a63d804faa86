// SPDX-License-Identifier: MIT
// Damaged and odd sheet files, opened through the real window and through
// huevane-cli: each gets a message that says what is wrong, and nothing is
// lost: the open document, the views and every file on disk stay as they were.

#include "app/image_view.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    // The buffer writes straight into bytes, so the encoded picture stays in memory until
    // badSheets() saves it as bad.bmp, whatever its real format is.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage smallPicture(QImage::Format format)
{
    QImage image(16, 8, format);
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono) {
        image.setColorCount(format == QImage::Format_Mono ? 2 : 16);
        // The loop bound is the count set just above. Entry 1, which fill(1) then selects for
        // every pixel, becomes qRgb(16, 239, 7).
        for (int i = 0; i < image.colorCount(); ++i)
            image.setColor(i, qRgb(i * 16, 255 - i * 16, 7));
        image.fill(1);
    } else {
        image.fill(qRgb(10, 20, 30));
    }
    return image;
}

// A 4-bit BMP written by hand (Qt writes no 4-bit BMPs).
QByteArray fourBitBmp()
{
    QByteArray b = blankSheet(16, 8);
    // 118 is 54 header bytes plus 16 palette entries of 4 bytes. At two pixels a byte, a row of 16
    // takes 8 bytes, so 8 rows end the file at 182 bytes.
    b.truncate(118 + 8 * 8);
    // The header has to agree with the shortened file (size, pixel offset, bit count, colour
    // count), so that the bit depth is the fault left to report.
    putU32(b, 2, quint32(b.size()));
    putU32(b, 10, 118);
    putU16(b, 28, 4);
    putU32(b, 46, 16);
    return b;
}

// The sheet is taken by value and the changed copy returned, so many rows can start from the same
// good sheet and differ from it in one field.
QByteArray withU32(QByteArray b, qsizetype at, quint32 v)
{
    putU32(b, at, v);
    return b;
}

QByteArray withU16(QByteArray b, qsizetype at, quint16 v)
{
    putU16(b, at, v);
    return b;
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void badSheets_data();
    void badSheets();
    void bandCommandsRefuseShortSheet();
    void oddPathOpens();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_good;
    QString m_goodPath;
};

void BadInputTest::init()
{
    // Qt Test calls init() before every data row. Replacing the pointer deletes the previous
    // folder, so no bad.bmp or out.bmp is left over from an earlier row.
    m_dir = std::make_unique<QTemporaryDir>();
    m_good = patternedSheet();
    m_goodPath = m_dir->filePath(QStringLiteral("good.bmp"));
    writeFixture(m_goodPath, m_good);
}

void BadInputTest::badSheets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");
    // Qt Test calls a _data function before init() has run for that test, so m_good cannot be
    // relied on here and the sheet is built again.
    const QByteArray good = patternedSheet();
    auto row = [](const char* name, const QByteArray& b, const char* message) {
        QTest::newRow(name) << b << false << QString::fromUtf8(message);
    };
    row("empty file", QByteArray(), "too short to be a sheet: it has 0 bytes");
    // One byte less than the 14 + 40 bytes of the two BMP headers; the next row is one byte less
    // than those headers plus 256 palette entries of 4 bytes, 1,078.
    row("53 bytes", good.left(53), "it has 53 bytes");
    row("1,077 bytes", good.left(1077), "it has 1,077 bytes");
    row("1,078 bytes", good.left(1078), "the file holds only 0 after its colour table");
    row("text file", QByteArray("Copy(0,0,32,40,0,0,2)\n").repeated(100),
        "does not begin with \"BM\"");
    row("PNG named .bmp", encoded(smallPicture(QImage::Format_RGB32), "PNG"),
        "does not begin with \"BM\"");
    // This file and the 4-bit one are far shorter than 1,078 bytes, yet the bit depth must be
    // named, not the length.
    row("1-bit BMP", encoded(smallPicture(QImage::Format_Mono), "BMP"), "it has 1 bits per pixel");
    row("4-bit BMP", fourBitBmp(), "it has 4 bits per pixel");
    row("24-bit BMP", encoded(smallPicture(QImage::Format_RGB888), "BMP"),
        "it has 24 bits per pixel");
    row("RLE8 BMP", withU32(good, 30, 1), "it is compressed (compression 1)");
    row("lying width", withU32(good, 18, 100000), "100000 × 488 pixels");
    // The cast keeps the bit pattern, 0xFFFFFF00, which reads back as -256 when the field is taken
    // as signed.
    row("negative width", withU32(good, 18, quint32(-256)), "a width of -256");
    row("lying height", withU32(good, 22, 4000), "256 × 4000 pixels");
    row("zero height", withU32(good, 22, 0), "a height of 0");
    row("lying bit count", withU16(good, 28, 32), "it has 32 bits per pixel");
    row("lying colour count", withU32(good, 46, 70000), "70000 colours");
    // Offset 54 is where the colour table begins, so the pixels would overlap it.
    row("lying pixel offset", withU32(good, 10, 54), "pixel bytes start at offset 54");
    row("over 262,144 bytes", good + QByteArray(262145 - good.size(), '\0'),
        "262,145 bytes, more than the 262,144");
    QTest::newRow("folder") << QByteArray() << true << QStringLiteral("it is a folder");
}

void BadInputTest::badSheets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(QString, message);
    const QString bad = m_dir->filePath(QStringLiteral("bad.bmp"));
    if (folder)
        QVERIFY(QDir().mkdir(bad));
    else
        writeFixture(bad, bytes);

    // Through the window, with a good sheet open.
    DialogLog log;
    // The two Open1 triggers below use these in order: the good sheet first, then the bad one.
    log.openAnswers = {m_goodPath, bad};
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    QCOMPARE(log.messages, QStringList());
    // A deep copy, so that later drawing into the view's own picture cannot change the picture it
    // is compared with.
    const QImage grid = form.session().view().gridPicture().copy();
    const QByteArray document = huevane::toQByteArray(form.session().document().bytes());
    component<QAction>(form, "Open1")->trigger();
    QCOMPARE(log.messages.size(), 1);
    QVERIFY2(log.messages[0].contains(message), qPrintable(log.messages[0]));
    QVERIFY2(log.messages[0].contains(QDir::toNativeSeparators(bad)), qPrintable(log.messages[0]));
    QCOMPARE(huevane::toQByteArray(form.session().document().bytes()), document);
    QCOMPARE(huevane::toQString(form.session().document().path()),
             QFileInfo(m_goodPath).absoluteFilePath());
    QCOMPARE(form.session().view().gridPicture(), grid);
    QCOMPARE(component<ImageView>(form, "Image1")->size(), QSize(256, 488));

    // Through the command line: exit 1, the message, OUT not created.
    const QString out = m_dir->filePath(QStringLiteral("out.bmp"));
    // info takes no output path; null is given one, which must still not exist after the refusal.
    for (const QStringList& words : {QStringList{QStringLiteral("info"), bad},
                                     QStringList{QStringLiteral("null"), bad, out}}) {
        QProcess cli;
        cli.start(QStringLiteral(HUEVANE_CLI_PATH), words);
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 1);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(err.startsWith(QStringLiteral("huevane-cli: Cannot open")), qPrintable(err));
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(!QFileInfo::exists(out));
    }
    // A folder has no bytes to read back, so this check is for the file rows.
    if (!folder)
        QCOMPARE(readFixture(bad), bytes);
    QCOMPARE(readFixture(m_goodPath), m_good);
}

void BadInputTest::bandCommandsRefuseShortSheet()
{
    // 60,469 bytes: one short of holding the old band position.
    QByteArray shortSheet = blankSheet(256, 231, 255);
    // 1,078 + 256 × 231 + 255 = 60,469; a full 232nd row would make it 60,470.
    QCOMPARE(shortSheet.size(), 60469);
    // Every pixel byte gets high nibble 9, for example 0x96 at offset 1,078, so a command that
    // cleared high nibbles before refusing would show in the comparison below.
    for (qsizetype i = 1078; i < shortSheet.size(); ++i)
        shortSheet[i] = char(0x90 | (i & 0x0F));
    const QString path = m_dir->filePath(QStringLiteral("short.bmp"));
    writeFixture(path, shortSheet);
    DialogLog log;
    log.openAnswers = {path};
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    for (QAction* command : {component<QAction>(form, "Converttonewtarsel1"),
                             component<QAction>(form, "Reverttooldtarsel1")}) {
        // Both commands run in the same window, so the log is emptied to make the count of one
        // belong to this command alone.
        log.messages.clear();
        command->trigger();
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.messages[0].contains(QStringLiteral("at least 60,470 bytes")),
                 qPrintable(log.messages[0]));
        QCOMPARE(huevane::toQByteArray(form.session().document().bytes()), shortSheet);
    }
    const QString out = m_dir->filePath(QStringLiteral("out.bmp"));
    for (const char* command : {"convert", "revert"}) {
        QProcess cli;
        cli.start(QStringLiteral(HUEVANE_CLI_PATH), {QString::fromLatin1(command), path, out});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("60,470")));
        QVERIFY(!QFileInfo::exists(out));
    }
    QCOMPARE(readFixture(path), shortSheet);
}

void BadInputTest::oddPathOpens()
{
    const QString folder = m_dir->filePath(QStringLiteral("Ünïcödé folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/my sheet – ß.bmp");
    writeFixture(path, m_good);
    DialogLog log;
    log.openAnswers = {path};
    TForm1 form(std::make_unique<FakeDialogs>(log));
    component<QAction>(form, "Open1")->trigger();
    QCOMPARE(log.messages, QStringList());
    component<QAction>(form, "Save")->trigger();
    QCOMPARE(log.messages, QStringList());
    // The file is compared with the open document, not with m_good: what matters is that Save
    // wrote the document to this very path.
    QCOMPARE(readFixture(path), huevane::toQByteArray(form.session().document().bytes()));

    const QString out = folder + QStringLiteral("/ôut file.bmp");
    QProcess cli;
    // The arguments go as a list without a shell, so the spaces in the paths need no quoting.
    cli.start(QStringLiteral(HUEVANE_CLI_PATH), {QStringLiteral("null"), path, out});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(readFixture(out).size(), m_good.size());
}

// The window needs a QApplication, which this macro creates. The .moc include is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
