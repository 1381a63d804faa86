// SPDX-License-Identifier: MIT
// The live demo's timing, headless: the edits of one turn of the event loop
// (as a slider or picker drag makes them) ask for one composition, and
// nothing is asked while the live demo is off or no script has run.

#include "editor/demo_runner.h"
#include "editor/model_text.h"
#include "editor/sheet_session.h"
#include "model/demo/script_parser.h"
#include "support/demo_sheet.h"
#include "support/fixture_files.h"
#include "support/worked_example.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

class DemoRunnerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void editsOfOneTurnComposeOnce();
    void nothingIsAskedWhenOffOrWithoutAScript();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_script;
};

void DemoRunnerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_script =
        writeFixture(m_dir->filePath(QStringLiteral("example.script")), kWorkedExampleScript);
}

void DemoRunnerTest::editsOfOneTurnComposeOnce()
{
    SheetSession session;
    session.openDocument(documentOf(characterSheet()));
    DemoRunner runner(session);
    QSignalSpy due(&runner, &DemoRunner::composeDue);
    runner.runScript(m_script);
    runner.setLive(true);
    // Switching on asks for one composition.
    QTRY_COMPARE(due.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(due.size(), 1);

    for (int step = 0; step < 20; ++step)
        session.setColor(0x13, makeColor(8 * step, 16, 248), QStringLiteral("Colour"));
    session.copyPalette(1, 2);
    QCOMPARE(due.size(), 1);
    QTRY_COMPARE(due.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(due.size(), 2);
    // What it composes is the script on the document as it now is.
    DemoComposer composer;
    QCOMPARE(runner.composeLive().picture,
             composer
                 .compose(documentOf(huevane::toQByteArray(session.document().bytes())),
                          parseScriptText(kWorkedExampleScript), false)
                 .picture);
}

void DemoRunnerTest::nothingIsAskedWhenOffOrWithoutAScript()
{
    SheetSession session;
    session.openDocument(documentOf(characterSheet()));
    DemoRunner runner(session);
    QSignalSpy due(&runner, &DemoRunner::composeDue);
    runner.setLive(true); // no script yet
    session.setColor(0x13, makeColor(8, 16, 248), QStringLiteral("Colour"));
    QCoreApplication::processEvents();
    QCOMPARE(due.size(), 0);
    runner.runScript(m_script);
    runner.setLive(false);
    session.setColor(0x13, makeColor(16, 16, 248), QStringLiteral("Colour"));
    // Switched off before the turn ended: the request it had made goes too.
    runner.setLive(true);
    runner.setLive(false);
    QCoreApplication::processEvents();
    QCOMPARE(due.size(), 0);
}

QTEST_MAIN(DemoRunnerTest)
#include "demo_runner_test.moc"
