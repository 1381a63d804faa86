// SPDX-License-Identifier: MIT
// The window's save dialogs and a name that holds a file: File › Save As,
// Export palette, Export colour table and the Demo panel's Save ask "FILE
// already exists. Replace it?" first, and Cancel writes nothing and leaves
// the document as it was; a new name asks nothing, nor does a save over the
// sheet's own file. All but Save As refuse the open sheet's file under any
// name that leads to it, before any question.

#include "app/tform1.h"
#include "editor/model_text.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

using namespace testsupport;

namespace {

// Planted under the chosen name before a save. It begins with neither "BM" nor "GIMP Palette", so
// a target that was left alone cannot pass the check on how the written file begins.
const QByteArray kOlder("an older file, not to be lost");

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row gets its own folder, window
// and modified sheet. The folder, the form and the dialog log come from the base class; answers
// are queued in the log before a command runs, and questions and messages are read from it
// afterwards.
class ReplaceQuestionWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void askedBeforeReplacing_data();
    void askedBeforeReplacing();
    void newNameAsksNothing_data();
    void newNameAsksNothing();
    void savingOverItsOwnFileAsksNothing();
    void openSheetRefused_data();
    void openSheetRefused();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void save(const QString& command);
    // The open sheet's path as writeFixture() returned it. Tests compare it as text with the
    // document's own path.
    QString m_sheet;
};

void ReplaceQuestionWindowTest::init()
{
    newFolder();
    // The script is on disk before the window is made; row 0 of ListBox2 is picked below, and the
    // Button7 rows need a demo to save.
    writeFixture(path(QStringLiteral("scripts/one.script")), "Copy(0,0,32,40,0,0,1)\n");
    enterFolder();
    newWindow();
    m_sheet = writeFixture(path(QStringLiteral("sheet.bmp")), characterSheet());
    showOpening(m_sheet);
    // A demo to save, and a change not saved yet.
    component<QListWidget>(*m_form, "ListBox2")->setCurrentRow(0);
    // From here on the document in memory differs from sheet.bmp on disk, which lets the tests
    // tell a written document from an untouched file.
    component<QAction>(*m_form, "Converttonewtarsel1")->trigger();
    // A message left over from the setup would spoil the tests, which compare the whole message
    // list.
    QVERIFY(m_log.messages.isEmpty());
    // The Cancel and refusal tests check that the document is still modified afterwards, which
    // would prove nothing if it were not modified here.
    QVERIFY(m_form->session().isModified());
}

// Saves through the dialog of command: "SaveAs1", "Exportpalette1",
// "Exportcolourtable1" or the Demo panel's "Button7".
void ReplaceQuestionWindowTest::save(const QString& command)
{
    // The Demo panel's Save is a push button and the others are menu actions, so the lookup needs
    // a different type for each.
    if (command == QStringLiteral("Button7"))
        component<QPushButton>(*m_form, "Button7")->click();
    else
        component<QAction>(*m_form, qPrintable(command))->trigger();
}

// Four commands with two answers each give eight rows. The Cancel rows carry the "begins" column
// too but return before it is used.
void ReplaceQuestionWindowTest::askedBeforeReplacing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QByteArray>("begins"); // what the replaced file begins with
    for (const bool replace : {false, true}) {
        const char* answer = replace ? "Replace" : "Cancel";
        QTest::addRow("Save As, %s", answer) << "SaveAs1"
                                             << "copy.bmp" << replace << QByteArray("BM");
        QTest::addRow("Export palette, %s", answer)
            << "Exportpalette1"
            << "row.gpl" << replace << QByteArray("GIMP Palette");
        QTest::addRow("Export colour table, %s", answer)
            << "Exportcolourtable1"
            << "table.gpl" << replace << QByteArray("GIMP Palette");
        QTest::addRow("Demo Save, %s", answer) << "Button7"
                                               << "demo.bmp" << replace << QByteArray("BM");
    }
}

// Plants an older file under the chosen name, runs the command and looks at the question, the
// document and both files. What follows the common checks depends on the answer.
void ReplaceQuestionWindowTest::askedBeforeReplacing()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(bool, replace);
    QFETCH(QByteArray, begins);
    // The file has to exist before the command runs, since its existence is what brings up the
    // question.
    const QString target = writeFixture(path(name), kOlder);
    const QByteArray document = huevane::toQByteArray(m_form->session().document().bytes());
    const QString title = m_form->windowTitle();
    // The command runs its dialogs before save() returns, so both answers have to be waiting
    // already.
    m_log.saveAnswers.push_back(target);
    m_log.replaceAnswers.push_back(replace);
    save(command);
    // Comparing the whole list proves that the question came exactly once and that it gives the
    // bare file name, not the full path.
    QCOMPARE(m_log.replaceQuestions,
             QStringList{name + QStringLiteral(" already exists. Replace it?")});
    QCOMPARE(m_log.messages, QStringList());
    QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), document);
    // The sheet's file still holds its content from before the conversion: neither answer writes
    // the unsaved change into it.
    QCOMPARE(readFixture(m_sheet), characterSheet());
    if (!replace) {
        QCOMPARE(readFixture(target), kOlder);
        QCOMPARE(huevane::toQString(m_form->session().document().path()), m_sheet);
        QVERIFY(m_form->session().isModified());
        QCOMPARE(m_form->windowTitle(), title);
        return;
    }
    const QByteArray written = readFixture(target);
    QVERIFY2(written.startsWith(begins), written.left(40).constData());
    // Only Save As moves the document to the new file and clears its modified state. The exports
    // and the demo write other content, so for them the beginning is all that is checked.
    if (command == QStringLiteral("SaveAs1")) {
        QCOMPARE(written, document);
        QCOMPARE(huevane::toQString(m_form->session().document().path()), target);
        QVERIFY(!m_form->session().isModified());
    }
}

// The palette goes to a .hex name here and to a .gpl name in the replacing rows, so the export is
// run with both endings.
void ReplaceQuestionWindowTest::newNameAsksNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("Save As") << "SaveAs1"
                             << "new.bmp";
    QTest::newRow("Export palette") << "Exportpalette1"
                                    << "new.hex";
    QTest::newRow("Demo Save") << "Button7"
                               << "new.bmp";
}

void ReplaceQuestionWindowTest::newNameAsksNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    // No replace answer is queued, because no question may come.
    m_log.saveAnswers.push_back(path(name));
    save(command);
    QCOMPARE(m_log.replaceQuestions, QStringList());
    QCOMPARE(m_log.messages, QStringList());
    // An empty log alone would also fit a command that did nothing, so the file itself is checked.
    QVERIFY(!readFixture(path(name)).isEmpty());
}

// Ctrl+S writes the sheet's own file, and so does Save As onto it: neither
// asks.
void ReplaceQuestionWindowTest::savingOverItsOwnFileAsksNothing()
{
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_log.messages, QStringList());
    QCOMPARE(readFixture(m_sheet), huevane::toQByteArray(m_form->session().document().bytes()));
    QVERIFY(!m_form->session().isModified());
    // Reverting makes the document differ from the file just saved, so the Save As below has
    // something new to write.
    component<QAction>(*m_form, "Reverttooldtarsel1")->trigger();
    m_log.saveAnswers.push_back(m_sheet);
    // Without this difference the comparison after Save As would hold even if nothing had been
    // written.
    QVERIFY(readFixture(m_sheet) != huevane::toQByteArray(m_form->session().document().bytes()));
    save(QStringLiteral("SaveAs1"));
    QCOMPARE(m_log.messages, QStringList());
    QCOMPARE(readFixture(m_sheet), huevane::toQByteArray(m_form->session().document().bytes()));
    // Checked once at the end, this covers both saves, as the log is not emptied between them.
    QCOMPARE(m_log.replaceQuestions, QStringList());
}

// Three commands with three names for the sheet give nine rows. Save As is absent because it may
// write to the sheet's own file.
void ReplaceQuestionWindowTest::openSheetRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how"); // the name the dialog gives for the sheet
    for (const char* command : {"Button7", "Exportpalette1", "Exportcolourtable1"}) {
        for (const char* how : {"its name", "a hard link", "a symbolic link"})
            QTest::addRow("%s, %s", command, how) << command << how;
    }
}

void ReplaceQuestionWindowTest::openSheetRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, how);
    QString chosen = m_sheet;
    if (how == QStringLiteral("a hard link")) {
        chosen = path(QStringLiteral("hard.bmp"));
        // A hard link is a second, equal name for the same file. Resolving paths does not reveal
        // it; only the file's identity on disk does.
        QCOMPARE(
            ::link(QFile::encodeName(m_sheet).constData(), QFile::encodeName(chosen).constData()),
            0);
    } else if (how == QStringLiteral("a symbolic link")) {
        chosen = path(QStringLiteral("soft.gpl"));
        // On Unix QFile::link() makes a symbolic link. Its .gpl ending differs from the sheet's
        // .bmp, so the ending gives no hint either.
        QVERIFY(QFile::link(m_sheet, chosen));
    }
    m_log.saveAnswers.push_back(chosen);
    // Consent is queued on purpose: if the question did come, it would be answered with yes, and
    // the checks on the question list and the sheet would show it.
    m_log.replaceAnswers.push_back(true);
    save(command);
    // The message gives the name chosen in the dialog, not the name under which the sheet was
    // opened.
    QCOMPARE(m_log.messages,
             QStringList{QStringLiteral("Cannot save \"%1\": it is the open sheet; choose another "
                                        "name.")
                             .arg(QDir::toNativeSeparators(chosen))});
    QCOMPARE(m_log.replaceQuestions, QStringList());
    QCOMPARE(readFixture(m_sheet), characterSheet());
    QVERIFY(m_form->session().isModified());
}

// The window needs a full application object, which this macro creates before it runs the tests.
QTEST_MAIN(ReplaceQuestionWindowTest)
#include "replace_question_window_test.moc"
