// SPDX-License-Identifier: MIT
// The texts and the look-ups the window shows: where the Scripts panel looks
// for scripts, the lines of scripts that share a name, the status bar's
// texts, and the line a failed script names.

#include "editor/demo_runner.h"
#include "editor/script_failure.h"
#include "editor/script_folder.h"
#include "editor/script_labels.h"
#include "editor/sheet_session.h"
#include "editor/status_text.h"
#include "support/fixture_files.h"
#include "support/sheet_builder.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

// Checks the functions that pick or build the window's texts by calling them directly, without
// opening a window. Qt Test runs each slot once for every row of the slot with the same name plus
// _data, and QFETCH reads that row's columns by name and type, so a renamed or retyped column must
// change in both. Each slot builds its own input and the slots share no state, so their order does
// not matter.
class WindowTextsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scriptFolderIsTheFirstThatExists_data();
    void scriptFolderIsTheFirstThatExists();
    void sharedNamesShowTheirFolder_data();
    void sharedNamesShowTheirFolder();
    void statusTexts();
    void unsavedSteps_data();
    void unsavedSteps();
    void failureLine_data();
    void failureLine();
    void failureTextKeepsTheMessage();
    void demoPictureNames_data();
    void demoPictureNames();
};

void WindowTextsTest::scriptFolderIsTheFirstThatExists_data()
{
    // Which of the places have their scripts folder, and the one listed.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("listed");
    // In order of precedence: mid(n) drops the first n places, so each row below expects the first
    // one left. A trailing slash marks a folder to create, an entry without one a plain file.
    const QStringList all = {"chosen/", "start/scripts/", "sheet/scripts/", "data/huevane/scripts/",
                             "samples/scripts/"};
    QTest::newRow("all") << all << "chosen/";
    QTest::newRow("start before sheet") << all.mid(1) << "start/scripts/";
    QTest::newRow("sheet before data") << all.mid(2) << "sheet/scripts/";
    QTest::newRow("data before samples") << all.mid(3) << "data/huevane/scripts/";
    QTest::newRow("samples only") << all.mid(4) << "samples/scripts/";
    // With nothing on disk the result is still a path, though no such folder exists.
    QTest::newRow("none: the start folder's") << QStringList() << "start/scripts/";
    QTest::newRow("a file is no folder")
        << QStringList{"start/scripts", "sheet/scripts/"} << "sheet/scripts/";
}

void WindowTextsTest::scriptFolderIsTheFirstThatExists()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, listed);
    QTemporaryDir dir;
    const QString top = dir.path() + u'/';
    for (const QString& folder : existing) {
        if (folder.endsWith(u'/'))
            QVERIFY(QDir().mkpath(top + folder));
        else
            writeFixture(top + folder, "not a folder");
    }
    // The places go in without a trailing slash, while the expected result has one. Only the
    // chosen place is itself the scripts folder; the others hold it further down.
    const ScriptFolderPlaces places{top + "chosen", top + "start", top + "sheet", top + "data",
                                    top + "samples"};
    QCOMPARE(findScriptFolder(places), top + listed);
}

void WindowTextsTest::sharedNamesShowTheirFolder_data()
{
    QTest::addColumn<QStringList>("files"); // below the scripts folder
    QTest::addColumn<QStringList>("labels");
    // A name used once stays bare even when its file lies in a subfolder.
    QTest::newRow("unique names stay bare")
        << QStringList{"walk.script", "poses/head.script"} << QStringList{"walk", "head"};
    // The file directly in the scripts folder has no subfolder to show, so its label stays "head"
    // while the other two gain theirs.
    QTest::newRow("shared names get their folder")
        << QStringList{"head.script", "closeups/head.script", "a/b/head.SCRIPT", "walk.script"}
        << QStringList{"head", "closeups/head", "a/b/head", "walk"};
    // Both names shorten to "a" and both would become "x/a" with the folder added, so only the
    // full file names tell them apart.
    QTest::newRow("shared within one folder: the file")
        << QStringList{"x/a.script", "x/a.script.script"}
        << QStringList{"x/a.script", "x/a.script.script"};
    QTest::newRow("case tells names apart")
        << QStringList{"Walk.script", "d/walk.script"} << QStringList{"Walk", "walk"};
}

void WindowTextsTest::sharedNamesShowTheirFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, labels);
    const QString folder = QStringLiteral("/data/scripts/");
    // Names and paths run in parallel: the same index means the same script.
    QStringList names;
    QStringList paths;
    for (const QString& file : files) {
        QString name = file.section(u'/', -1);
        // Removes every occurrence, not just the last extension: "a.script.script" becomes "a",
        // which makes the clash the third row needs.
        names << name.remove(QStringLiteral(".script"), Qt::CaseInsensitive);
        paths << folder + file;
    }
    QCOMPARE(scriptLabels(names, paths, folder), labels);
}

void WindowTextsTest::statusTexts()
{
    QByteArray sheet = blankSheet();
    // Entry 35 is 2 × 16 + 3, hence palette 2, entry 3. The 5-bit values are the bytes divided by
    // 8: 216, 152 and 112 give 27, 19 and 14.
    setEntry(sheet, 35, 0xD8, 0x98, 0x70);
    // Bytes with low bits set: 0xFF, 0x07 and 0x08 become 31, 0 and 1, while the hex code keeps
    // them whole.
    setEntry(sheet, 255, 0xFF, 0x07, 0x08);
    const SheetDocument document = documentOf(sheet);
    QCOMPARE(entryText(document, 35),
             QStringLiteral("entry 35 · palette 2, entry 3 · 27 19 14 · #D89870"));
    QCOMPARE(entryText(document, 255),
             QStringLiteral("entry 255 · palette 15, entry 15 · 31 0 1 · #FF0708"));
    QCOMPARE(sheetText(document, false), QStringLiteral("256 × 488, new layout"));
    QCOMPARE(sheetText(documentOf(blankSheet(64, 300)), true),
             QStringLiteral("64 × 300, old layout"));
    // A document with no sheet gives empty texts.
    const SheetDocument none;
    QCOMPARE(entryText(none, 0), QString());
    QCOMPARE(sheetText(none, false), QString());
}

void WindowTextsTest::unsavedSteps_data()
{
    // Edits made, whether they are saved, steps undone, then more edits.
    QTest::addColumn<int>("edits");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("undone");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("text");
    QTest::newRow("opened") << 0 << false << 0 << 0 << "no unsaved changes";
    QTest::newRow("one") << 1 << false << 0 << 0 << "1 unsaved step";
    QTest::newRow("three") << 3 << false << 0 << 0 << "3 unsaved steps";
    QTest::newRow("undone to the open") << 2 << false << 2 << 0 << "no unsaved changes";
    QTest::newRow("saved, then two") << 3 << true << 0 << 2 << "2 unsaved steps";
    // The distance from the saved state counts in either direction: saved at step 3, now at step
    // 1, so 2.
    QTest::newRow("saved, then undone") << 3 << true << 2 << 0 << "2 unsaved steps";
    // The new edit after the undo discards steps 2 and 3, and the saved state with them. Neither
    // undo nor redo can reach it, so there is no number to show.
    QTest::newRow("saved state left behind") << 3 << true << 2 << 1 << "unsaved changes";
}

void WindowTextsTest::unsavedSteps()
{
    QFETCH(int, edits);
    QFETCH(bool, saved);
    QFETCH(int, undone);
    QFETCH(int, after);
    QFETCH(QString, text);
    // Declared before the session, so the folder outlives it.
    QTemporaryDir dir;
    SheetSession session;
    session.openSheet(writeFixture(dir.filePath("s.bmp"), blankSheet()));
    // Counts on through both loops, so each edit sets a value not used before: 8, 16, 24 and so
    // on.
    int colour = 0;
    const auto edit = [&] {
        session.setColor(1, ColorValue(8 * ++colour), QStringLiteral("Edit"));
    };
    for (int i = 0; i < edits; ++i)
        edit();
    if (saved)
        session.save();
    for (int i = 0; i < undone; ++i)
        session.undo();
    for (int i = 0; i < after; ++i)
        edit();
    QCOMPARE(unsavedText(session.document(), session.history().stack()), text);
}

void WindowTextsTest::failureLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line"); // 0: none
    QTest::newRow("parses") << QByteArray("Col(2)\nCopy(0,0,8,8,0,0,1)\n") << 0;
    QTest::newRow("first line") << QByteArray("Col(a)\nCol(2)\n") << 1;
    QTest::newRow("LF") << QByteArray("// c\nCol(2)\nXPadding(x)\nCol(3)\n") << 3;
    // CR LF is one line end and so is a lone CR. Counting CR LF as two would give 4.
    QTest::newRow("CR LF and CR") << QByteArray("// c\r\nCol(2)\rYPadding(1\r\n") << 3;
    QTest::newRow("last line, no end") << QByteArray("Col(2)\n\n\nBackground(zz)") << 4;
    // All the lines are the same valid command, so the failure at 2049 comes from the number of
    // commands and not from their text.
    QByteArray many = QByteArray("Copy(0,0,1,1,0,0,1)\n").repeated(2049);
    QTest::newRow("command line 2049") << many << 2049;
}

void WindowTextsTest::failureLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    // Lines count from 1, which leaves 0 free to mean that no line failed.
    QCOMPARE(scriptFailureLine(text).value_or(0), line);
}

void WindowTextsTest::failureTextKeepsTheMessage()
{
    const QString message = QStringLiteral("'a' is not a valid integer value");
    QCOMPARE(scriptFailureText(message, "closeups/head", 4),
             message + QStringLiteral("\n\nScript: closeups/head, line 4"));
    QCOMPARE(scriptFailureText(message, "head", std::nullopt),
             message + QStringLiteral("\n\nScript: head"));
    // A line break in a script's name is shown as a backslash and an n, which keeps the script's
    // line in one piece.
    QCOMPARE(scriptFailureText(message, "a\nb", 1),
             message + QStringLiteral("\n\nScript: a\\nb, line 1"));
}

void WindowTextsTest::demoPictureNames_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("name");
    QTest::newRow("sheet and script") << "/s/sample.bmp"
                                      << "/x/scripts/walk.script"
                                      << "sample-walk.png";
    // Only the last extension goes, whatever its case; earlier dots and the capitals of the name
    // stay.
    QTest::newRow("dots and case") << "/s/my.sheet.BMP"
                                   << "/x/Walk.SCRIPT"
                                   << "my.sheet-Walk.png";
    QTest::newRow("no script yet") << "/s/sample.bmp"
                                   << ""
                                   << "sample.png";
    QTest::newRow("no sheet") << ""
                              << ""
                              << "demo.png";
}

void WindowTextsTest::demoPictureNames()
{
    QFETCH(QString, sheet);
    QFETCH(QString, script);
    QFETCH(QString, name);
    QCOMPARE(demoPictureName(sheet, script), name);
}

// Runs on a core application, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
