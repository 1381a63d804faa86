// SPDX-License-Identifier: MIT
#pragma once

// What the window tests share: the real main window with its dialogs faked
// (support/fake_dialogs.h), in a temporary folder of the test's own. A window
// test derives from WindowTest and builds its init() and cleanup() from the
// steps below; its functions reach the window, the dialog log and the folder
// as m_form, m_log and m_dir.

#include "app/tform1.h"
#include "support/fake_dialogs.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace testsupport {

class WindowTest : public QObject
{
protected:
    // A new, empty folder.
    void newFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Makes the folder the working folder, where the window looks for its
    // scripts, until closeWindow.
    void enterFolder()
    {
        if (!m_entered)
            m_workingDirBefore = QDir::currentPath();
        m_entered = true;
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

    // Settings and recovery copies in the folder, for the windows made from
    // now on: each function starts with none and sees what its own windows
    // keep.
    void keepInFolder()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    }

    // A new window, not shown yet, whose dialogs have been asked nothing.
    void newWindow()
    {
        m_log = DialogLog();
        m_form = std::make_unique<TForm1>(std::make_unique<FakeDialogs>(m_log));
    }

    // A new folder and a new window in it; with keep, the window keeps its
    // settings and recovery copies in the folder too (keepInFolder).
    void openWindow(bool keep = false)
    {
        newFolder();
        if (keep)
            keepInFolder();
        newWindow();
    }

    // Shows the window and waits until it is active and its start-up open
    // request, answered with sheet, has been made.
    void showOpening(const QString& sheet)
    {
        m_log.openAnswers.push_back(sheet);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTRY_COMPARE(m_log.openCalls, 1);
    }

    // The window goes, then the folder; the working folder is again the one
    // before enterFolder.
    void closeWindow()
    {
        m_form.reset();
        if (m_entered)
            QDir::setCurrent(m_workingDirBefore);
        m_entered = false;
        m_dir.reset();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    DialogLog m_log;
    std::unique_ptr<TForm1> m_form;

private:
    QString m_workingDirBefore;
    bool m_entered = false;
};

} // namespace testsupport
