// SPDX-License-Identifier: MIT
// Broken and odd demo scripts, chosen in the Scripts panel of the real window
// and given to huevane-cli demo. A broken one gets its message (the same text
// in both), the Demo panel keeps its previous picture and size, the document
// stays as it was and no output file is created or changed. An odd but valid
// one (CR LF line ends, a byte-order mark, tabs, NUL bytes, 100,000 comment
// lines) gives the picture its plain twin gives.

#include "app/image_view.h"
#include "app/tform1.h"
#include "editor/model_text.h"
#include "editor/picture_image.h"
#include "model/demo/demo_composer.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_parser.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/window_test.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace testsupport;

namespace {

// Six palettes in four columns make two rows of cells; badScripts() expects this script to give a
// picture of 664 × 162 pixels.
const QByteArray kGood = "Col(4)\nXPadding(8)\nBackground(303030)\nCopy(0,0,32,40,0,0,2)\n"
                         "Copy(32,0,32,40,64,0,2)\nPortrait(128,0,1)\nPalettes(6)\n";
const QByteArray kOther = "Col(2)\nBackground(FF8000)\nCopy(0,40,32,40,0,0,1)\nPortrait(40,0,1)\n";

QString invalid(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QByteArray lines(const QByteArray& line, int count)
{
    return line.repeated(count);
}

// Palettes(1) and count Copy lines, each covering most of the canvas.
QByteArray coveringCommands(int count)
{
    // One palette keeps the canvas small: 70 copies at scale 9 reach 2,304 + 69 = 2,373 by 4,392
    // pixels, within the 16,384 a side. Each copy draws 10,119,168 pixels, so the 54th passes the
    // 536,870,912 limit.
    QByteArray script = "Palettes(1)\n";
    for (int i = 0; i < count; ++i)
        script += QStringLiteral("Copy(0,0,256,488,%1,0,9)\n").arg(i).toLatin1();
    return script;
}

// Bytes of every value in a fixed random order, without the line ends, so
// that they form one long line that matches no keyword.
QByteArray binaryNoise(int size)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QByteArray b(size, '\0');
    for (char& c : b) {
        // CR is drawn again as well as LF, because a CR alone also ends a script line, as the "CR
        // line ends" row shows.
        do
            c = char(random.bounded(256));
        while (c == '\n' || c == '\r');
    }
    return b;
}

} // namespace

class BadScriptTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void badScripts_data();
    void badScripts();
    void oddScripts_data();
    void oddScripts();
    void scriptIsFolderThroughCli();

private:
    void choose(const QString& name);
    // huevane-cli demo SHEET script OUT: exit status and standard error.
    std::pair<int, QString> runDemo(const QString& script, const QString& out) const;

    // The picture the Demo panel shows.
    QImage demoPicture() const { return *component<ImageView>(*m_form, "Image7")->picture(); }

    QString m_sheetPath;
    QString m_scriptPath;
};

void BadScriptTest::init()
{
    newFolder();
    writeFixture(m_dir->filePath(QStringLiteral("scripts/good.script")), kGood);
    m_scriptPath = m_dir->filePath(QStringLiteral("scripts/case.script"));
    // An empty case.script is enough to get the name into the list. The tests rewrite the file
    // once the window is open and then choose it, so its new contents must be read at that moment.
    writeFixture(m_scriptPath, QByteArray());
    enterFolder();
    m_sheetPath = writeFixture(m_dir->filePath(QStringLiteral("sheet.bmp")), characterSheet());
    newWindow();
    showOpening(m_sheetPath);
    // Opening must leave the bytes unchanged, since the tests later compare the document with
    // characterSheet() instead of a saved copy.
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), characterSheet());
}

void BadScriptTest::cleanup()
{
    closeWindow();
}

void BadScriptTest::choose(const QString& name)
{
    const QList<QListWidgetItem*> found =
        component<QListWidget>(*m_form, "ListBox2")->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    QListWidget* list = component<QListWidget>(*m_form, "ListBox2");
    // An item scrolled out of sight has a rectangle outside the viewport, and the click would miss
    // it. The rectangle is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found[0]).center());
}

std::pair<int, QString> BadScriptTest::runDemo(const QString& script, const QString& out) const
{
    QProcess cli;
    cli.start(QStringLiteral(HUEVANE_CLI_PATH), {QStringLiteral("demo"), m_sheetPath, script, out});
    // QVERIFY cannot be used here because it returns without a value, so a run of over two minutes
    // ends the whole test program.
    if (!cli.waitForFinished(120000))
        qFatal("huevane-cli did not finish");
    // A crash becomes -1, which matches neither the 0 nor the 1 that the callers expect.
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
            QString::fromUtf8(cli.readAllStandardError())};
}

void BadScriptTest::badScripts_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("fault");   // "removed" or "unreadable" once it is listed
    QTest::addColumn<QString>("message"); // the whole message, or a part of it after "…"
    // For faults in the script's contents: the fault column stays empty, so badScripts() leaves
    // the file in place and readable.
    auto row = [](const char* name, const QByteArray& script, const QString& message) {
        QTest::newRow(name) << script << QString() << message;
    };
    const QByteArray copy = "Copy(0,0,32,40,0,0,2)\n";

    // badScripts() puts the script's path in place of %1, as it is not known while the rows are
    // built.
    QTest::newRow("file not found")
        << kGood << QStringLiteral("removed") << QStringLiteral("File not found: \"%1\"");
    QTest::newRow("unreadable script") << kGood << QStringLiteral("unreadable")
                                       << QStringLiteral("Cannot open \"%1\": Permission denied.");
    // The message quotes the value up to and including the first character that does not fit:
    // Col(-1) gives '-', and XPadding(1a) gives '1a'.
    row("Col minus", "Col(-1)\n" + copy, invalid(QStringLiteral("-")));
    row("XPadding 1a", copy + "XPadding(1a)\n", invalid(QStringLiteral("1a")));
    row("YPadding plus", "YPadding(+4)\n", invalid(QStringLiteral("+")));
    row("Palettes letter", "Palettes(x)\n", invalid(QStringLiteral("x")));
    row("Col tab", "Col(\t4)\n", invalid(QStringLiteral("\t")));
    // 2,147,483,648 is 2^31, one more than a signed 32-bit integer holds. Here the digits are fine
    // and the whole value is quoted.
    row("Col too large", "Col(2147483648)\n", invalid(QStringLiteral("2147483648")));
    // Background values are hexadecimal and are quoted with a leading $, so an empty one is
    // reported as '$' and not as ''.
    row("Background GG", "Background(GG)\n", invalid(QStringLiteral("$G")));
    row("Background minus", "Background(-1)\n", invalid(QStringLiteral("$-")));
    row("Background too large", "Background(100000000)\n", invalid(QStringLiteral("$100000000")));
    row("Copy two commas", "Copy(1,,2)\n", invalid(QString()));
    row("Copy comma before parenthesis", "Copy(1,)\n", invalid(QString()));
    row("Copy value too large", "Copy(0,2147483648)\n", invalid(QStringLiteral("2147483648")));
    row("Portrait no values", "Portrait()\n", invalid(QString()));
    row("empty Col", copy + "Col()\n", invalid(QString()));
    // The space is dropped before the value is judged, so this counts as empty.
    row("empty XPadding", "XPadding( )\n", invalid(QString()));
    row("empty Background", "Background()\n", invalid(QStringLiteral("$")));
    // Comment and blank lines count towards the line number, which makes the Col line number 3.
    row("missing parenthesis", "// a\n\nCol(4\n" + copy,
        QStringLiteral("Line 3 of the script has no \")\" after its \"(\"."));
    row("2,049 command lines", lines(copy, 2049),
        QStringLiteral("Line 2,049 is command line 2,049 of the script, and a script may have "
                       "at most 2,048 command lines."));
    row("100,000 command lines", lines(copy, 100000),
        QStringLiteral("…at most 2,048 command lines."));
    // 256 is a valid integer, so the refusal has to come from the column count it leads to.
    row("zero columns", "Col(256)\n" + copy, QStringLiteral("…gives 0 columns"));
    // The height is 488 × 30 = 14,640, within the limit; the width is what exceeds it, 46,090
    // being 6 × (256 × 30) + 10.
    row("oversized picture", "Col(8)\nCopy(0,0,256,488,0,0,30)\n",
        QStringLiteral("The demo picture would be 46,090 × 14,640 pixels, more than the 16,384 "
                       "it may have on either side."));
    row("drawing beyond the limit", coveringCommands(70),
        QStringLiteral("…more than the 536,870,912 that one demo may draw"));
    // The offending x comes after 10,485,760 zeros, so the quoted text is cut to 64 characters and
    // an ellipsis.
    row("10 MB value", "Col(" + QByteArray(10 << 20, '0') + "x)\n",
        invalid(QString(64, u'0') + QChar(0x2026)));
    row("10 MB line without parenthesis", "Copy(" + lines("1,", 5 << 20) + "\n",
        QStringLiteral("Line 1 of the script has no \")\" after its \"(\"."));
    // The noise line and the Copy line must pass without complaint. The byte 0xFF is not valid
    // UTF-8, so it is shown as U+FFFD, and the quote stops there.
    row("binary bytes in a value", binaryNoise(4096) + "\nCopy(0,0,32,40,0,0,2)\nCol(\xFF\x01)\n",
        invalid(QString(QChar(0xFFFD))));
    // Two slashes and 16,777,215 more bytes make 16,777,217, one over the limit. Its single line
    // is a comment, so the size alone is at fault.
    row("over 16 MiB", "//" + QByteArray((16 << 20) - 1, 'x'),
        QStringLiteral("…the file has 16,777,217 bytes, more than the 16,777,216 it may have."));
}

void BadScriptTest::badScripts()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    if (fault == QStringLiteral("unreadable") && geteuid() == 0)
        QSKIP("root reads every file; bad_script_test_unprivileged runs this case as an "
              "unprivileged user (with setpriv)");
    // Only the two file faults carry a %1; the other messages are already complete.
    if (!fault.isEmpty())
        message = message.arg(QDir::toNativeSeparators(m_scriptPath));

    // A good run first: its picture and the panel's size must survive.
    choose(QStringLiteral("good"));
    QCOMPARE(m_log.messages, QStringList());
    const QImage picture = demoPicture();
    QCOMPARE(QSize(picture.width(), picture.height()), QSize(664, 162));
    const QRect panel = component<QFrame>(*m_form, "Panel7")->geometry();
    const QRect image = component<ImageView>(*m_form, "Image7")->geometry();
    const QRect button = component<QPushButton>(*m_form, "Button7")->geometry();
    const QRect label = component<QLabel>(*m_form, "Label9")->geometry();
    const QImage grid = m_form->session().view().gridPicture().copy();
    const QImage sheetView = m_form->session().view().sheetPicture().copy();

    writeFixture(m_scriptPath, script);
    if (fault == QStringLiteral("removed"))
        QVERIFY(QFile::remove(m_scriptPath));
    // With write permission alone, opening the file for reading fails for an ordinary user.
    if (fault == QStringLiteral("unreadable"))
        QVERIFY(QFile::setPermissions(m_scriptPath, QFile::WriteOwner));
    choose(QStringLiteral("case"));
    QCOMPARE(m_log.messages.size(), 1);
    // The message as the run gave it, and beneath it the script (and its
    // line, where one is to blame).
    const QString context = QStringLiteral("\n\nScript: case");
    // section() returns the text before the context, or the whole message if the context is
    // missing. In that case the startsWith() check below fails, so the pair also proves that the
    // context is there.
    const QString shown = m_log.messages[0].section(context, 0, 0);
    QVERIFY2(m_log.messages[0].startsWith(shown + context), qPrintable(m_log.messages[0]));
    if (message.startsWith(QChar(0x2026)))
        QVERIFY2(shown.contains(message.mid(1)), qPrintable(shown));
    else
        QCOMPARE(shown, message);
    // The list shows the script whose picture the panel still shows.
    const auto selected = [this] {
        QStringList names;
        for (const QListWidgetItem* item :
             component<QListWidget>(*m_form, "ListBox2")->selectedItems())
            names << item->text();
        return names;
    };
    // The selection may go back to "good" only once events have been processed, so this check is
    // repeated until it holds or times out.
    QTRY_COMPARE(selected(), QStringList{QStringLiteral("good")});
    QCOMPARE(demoPicture(), picture);
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), demoPicture().size());
    QCOMPARE(component<QFrame>(*m_form, "Panel7")->geometry(), panel);
    QCOMPARE(component<ImageView>(*m_form, "Image7")->geometry(), image);
    QCOMPARE(component<QPushButton>(*m_form, "Button7")->geometry(), button);
    QCOMPARE(component<QLabel>(*m_form, "Label9")->geometry(), label);
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), characterSheet());
    QCOMPARE(m_form->session().view().gridPicture(), grid);
    QCOMPARE(m_form->session().view().sheetPicture(), sheetView);

    // The command line: exit 1 with the same text; OUT neither created nor changed.
    const QString fresh = m_dir->filePath(QStringLiteral("fresh.bmp"));
    const QString older = writeFixture(m_dir->filePath(QStringLiteral("older.bmp")), "older");
    // One output path is free and the other already holds a file, to show that a failed run
    // neither creates the first nor touches the second.
    for (const QString& out : {fresh, older}) {
        const auto [status, err] = runDemo(m_scriptPath, out);
        QCOMPARE(status, 1);
        QCOMPARE(err, QStringLiteral("huevane-cli: ") + shown + QLatin1Char('\n'));
    }
    QVERIFY(!QFileInfo::exists(fresh));
    QCOMPARE(readFixture(older), QByteArray("older"));
    QCOMPARE(readFixture(m_sheetPath), characterSheet());
    // Hidden files are listed too, so a leftover temporary file would be noticed. The scripts are
    // in a subfolder and do not appear.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("older.bmp"), QStringLiteral("sheet.bmp")}));
}

void BadScriptTest::oddScripts_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("plain"); // the script it must draw like
    QByteArray crlf = kGood;
    crlf.replace("\n", "\r\n");
    QByteArray cr = kOther;
    cr.replace("\n", "\r");
    QTest::newRow("CR LF line ends") << crlf << kGood;
    QTest::newRow("CR line ends") << cr << kOther;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + kGood << kGood;
    QTest::newRow("byte-order mark and CR LF") << "\xEF\xBB\xBF" + crlf << kGood;
    // Tabs inside values are dropped; a line that begins with one matches nothing.
    QTest::newRow("tabs") << QByteArray("Col(2)\nCopy(\t0,\t40,32,40,0,0,1\t)\t\n\tCol(1)\n"
                                        "\tPortrait(0,0,1)\nPortrait(40,0,1)\n")
                          << QByteArray("Col(2)\nCopy(0,40,32,40,0,0,1)\nPortrait(40,0,1)\n");
    // The @ signs become NUL bytes after the array is built, because a QByteArray made from a
    // plain literal ends at its first NUL.
    QTest::newRow("NUL bytes in values")
        << QByteArray("Col(2)\nCopy(0,@40,32,40,0,0,1@)\nPortrait(40,0,1)\n").replace('@', '\0')
        << QByteArray("Col(2)\nCopy(0,40,32,40,0,0,1)\nPortrait(40,0,1)\n");
    QTest::newRow("100,000 comment lines")
        << lines("// a comment line\n", 50000) + kGood + lines("//\n", 50000) << kGood;
    QTest::newRow("10 MB comment line")
        << "//" + QByteArray(10 << 20, 'x') + "\n" + kOther << kOther;
    QTest::newRow("binary lines matching nothing") << binaryNoise(1 << 16) + "\n" + kGood << kGood;
    // 2,046 Copy lines plus the Copy and Portrait of kOther make exactly 2,048. Its Col and
    // Background lines do not count as command lines.
    const QByteArray most = lines("Copy(0,0,32,40,0,0,1)\n", 2046) + kOther;
    QTest::newRow("2,048 command lines") << most << most;
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("binary bytes only") << binaryNoise(1 << 16) << QByteArray();
}

void BadScriptTest::oddScripts()
{
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, plain);
    const QByteArray sheet = characterSheet();
    huevane::DemoComposer composer;
    // The expected picture comes from parsing and composing the plain script directly, and serves
    // as the measure for both the window and the command line.
    const huevane::DemoResult expected = composer.compose(
        documentOf(sheet), huevane::parseScriptText(huevane::toBytes(plain)), false);

    writeFixture(m_scriptPath, script);
    choose(QStringLiteral("case"));
    // This holds for scripts that draw nothing as well: the window accepts them silently, while
    // the command line refuses them below.
    QCOMPARE(m_log.messages, QStringList());
    QCOMPARE(demoPicture(), huevane::pictureImage(expected.picture));
    QCOMPARE(component<ImageView>(*m_form, "Image7")->size(),
             QSize(expected.layout.width, expected.layout.height));
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), sheet);

    const QString out = m_dir->filePath(QStringLiteral("out.bmp"));
    const auto [status, err] = runDemo(m_scriptPath, out);
    if (expected.picture.isNull()) {
        // Nothing to draw: the picture has no pixels, and no file is written.
        QCOMPARE(component<ImageView>(*m_form, "Image7")->size(), QSize(0, 10));
        QCOMPARE(status, 1);
        QVERIFY2(err.contains(QStringLiteral("no pixels")), qPrintable(err));
        QVERIFY(!QFileInfo::exists(out));
        return;
    }
    QCOMPARE(status, 0);
    QCOMPARE(err, QString());
    // The output must match byte for byte, so the BMP headers are checked along with the pixels.
    QCOMPARE(readFixture(out), huevane::toQByteArray(huevane::encodePicture(
                                   expected.picture, huevane::PictureFormat::Bmp)));
}

void BadScriptTest::scriptIsFolderThroughCli()
{
    // The Scripts panel lists files only; the command line can be given a folder.
    const QString folder = m_dir->filePath(QStringLiteral("folder.script"));
    QVERIFY(QDir().mkdir(folder));
    const QString out = m_dir->filePath(QStringLiteral("out.bmp"));
    const auto [status, err] = runDemo(folder, out);
    QCOMPARE(status, 1);
    // The text is compared whole, including the line end, so any extra output on standard error
    // fails the test.
    QCOMPARE(err, QStringLiteral("huevane-cli: Cannot open \"%1\": it is a folder.\n")
                      .arg(QDir::toNativeSeparators(folder)));
    QVERIFY(!QFileInfo::exists(out));
}

QTEST_MAIN(BadScriptTest)
#include "bad_script_test.moc"
