// SPDX-License-Identifier: MIT
// The recovery question on the real window: asked before the sheet named on
// the command line is opened, a recovered sheet in the caption, the History
// panel and the Undo item, and a save of it that writes the recovered bytes
// and removes the copy.

#include "app/tform1.h"
#include "editor/model_text.h"
#include "editor/recovery_store.h"
#include "support/components.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/noise_sheet.h"
#include "support/window_test.h"

#include <QAction>
#include <QUndoView>
#include <QtTest>

using namespace huevane;
using namespace testsupport;

class RecoveryWindowTest : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openWindow(true);
        m_sheet = writeFixture(m_dir->filePath("sample.bmp"), noiseSheet());
        m_other = writeFixture(m_dir->filePath("other.bmp"), noiseSheet());
        // The copy a killed window left: no process holds it.
        RecoveryEntry entry = RecoveryStore().newEntry();
        entry.write({recovered(), QFile::encodeName(m_sheet),
                     FileIdentity::of(QFile::encodeName(m_sheet)), 0});
        m_copy = QFile::decodeName(entry.path());
    }
    void cleanup() { closeWindow(); }

    // Later: the copy stays, and the start goes on with the sheet named.
    void laterThenTheNamedSheet()
    {
        m_form->setStartupSheet(m_other);
        m_log.recoveryAnswers = {RecoveryAnswer::Later};
        m_form->show();
        QTRY_COMPARE(huevane::toQString(m_form->session().document().path()), m_other);
        QCOMPARE(m_log.recoveryQuestions.size(), 1);
        QVERIFY(m_log.recoveryQuestions[0].startsWith("Recover unsaved changes to sample.bmp"));
        QVERIFY(!m_form->session().isModified());
        QVERIFY(QFile::exists(m_copy));
    }

    void recoverThenSave()
    {
        m_form->setStartupSheet(m_other);
        m_log.recoveryAnswers = {RecoveryAnswer::Recover};
        m_form->show();
        QTRY_COMPARE(huevane::toQString(m_form->session().document().path()), m_sheet);
        QCOMPARE(m_log.openCalls, 0);
        QVERIFY(m_form->windowTitle().endsWith(" - sample.bmp*"));
        QCOMPARE(historyRows(), QStringList("sample.bmp (recovered)"));
        QVERIFY(!component<QAction>(*m_form, "Undo1")->isEnabled());
        QCOMPARE(huevane::toQByteArray(m_form->session().document().bytes()), recovered());
        // Kept on in the same file while unsaved.
        QVERIFY(QFile::exists(m_copy));

        component<QAction>(*m_form, "Save")->trigger();
        QVERIFY(m_log.messages.isEmpty());
        QCOMPARE(readFixture(m_sheet), recovered());
        QVERIFY(!QFile::exists(m_copy));
        QVERIFY(m_form->windowTitle().endsWith(" - sample.bmp"));
    }

private:
    static QByteArray recovered() { return noiseSheet(huevane::geo::kSheetHeight, 0, 11); }
    QStringList historyRows() const
    {
        QStringList rows;
        const QAbstractItemModel* model = component<QUndoView>(*m_form, "ListBox3")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows << model->index(r, 0).data().toString();
        return rows;
    }

    QString m_sheet;
    QString m_other;
    QString m_copy;
};

QTEST_MAIN(RecoveryWindowTest)
#include "recovery_window_test.moc"
