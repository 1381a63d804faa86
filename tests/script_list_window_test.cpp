// SPDX-License-Identifier: MIT
// The Scripts panel when the search below scripts/ is cut: the scripts found
// are listed as ever, followed by one line that says why the list is not
// complete; that line can be neither selected nor run.

#include "app/image_view.h"
#include "app/tform1.h"
#include "model/demo/script_catalogue.h"
#include "support/components.h"
#include "support/demo_sheet.h"
#include "support/fake_dialogs.h"
#include "support/fixture_files.h"
#include "support/script_tree.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

class ScriptListWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cutListEndsInANotice();
    void completeListHasNoNotice();

private:
    void startWindow();
    QStringList listed() const;

    QListWidget* m_list = nullptr;
};

void ScriptListWindowTest::init()
{
    newFolder();
}

void ScriptListWindowTest::cleanup()
{
    closeWindow();
}

void ScriptListWindowTest::startWindow()
{
    writeFixture(m_dir->filePath(QStringLiteral("sheet.bmp")), characterSheet());
    enterFolder();
    newWindow();
    m_log.openAnswers.push_back(m_dir->filePath(QStringLiteral("sheet.bmp")));
    component<QAction>(*m_form, "Open1")->trigger();
    m_list = component<QListWidget>(*m_form, "ListBox2");
    QVERIFY(m_list);
}

QStringList ScriptListWindowTest::listed() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    return names;
}

void ScriptListWindowTest::cutListEndsInANotice()
{
    // A script at each of 70 levels, each drawing a picture as wide as its level + 1.
    const QStringList expected =
        writeScriptTower(m_dir->filePath(QStringLiteral("scripts")), 70, [](int level) {
            return QStringLiteral("Copy(0,0,%1,2,0,0,1)\n").arg(level + 1).toLatin1();
        }).first(huevane::ScriptSearchLimits().maxDepth + 1);
    const QString notice =
        QStringLiteral("(list cut: folders more than 64 levels down are not searched)");
    startWindow();
    QCOMPARE(listed(), expected + QStringList{notice});
    QListWidgetItem* last = m_list->item(m_list->count() - 1);
    QCOMPARE(last->flags(), Qt::NoItemFlags);

    // The last script runs; a press on the notice neither selects nor runs anything.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_list->setCurrentRow(m_list->count() - 2);
    QCOMPARE(m_log.messages, QStringList());
    QCOMPARE(component<ImageView>(*m_form, "Image7")->picture()->width(), 65);
    const QImage picture = *component<ImageView>(*m_form, "Image7")->picture();
    m_list->scrollToItem(last);
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      m_list->visualItemRect(last).center());
    QVERIFY(!last->isSelected());
    QCOMPARE(m_list->selectedItems(), QList<QListWidgetItem*>{m_list->item(m_list->count() - 2)});
    QCOMPARE(m_log.messages, QStringList());
    QCOMPARE(*component<ImageView>(*m_form, "Image7")->picture(), picture);
    // Neither does the keyboard reach it.
    m_list->setFocus();
    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_End);
    QVERIFY(!last->isSelected());
    QCOMPARE(m_log.messages, QStringList());

    // "Refresh list" finds the same, notice included.
    QTest::mouseClick(component<QPushButton>(*m_form, "Button5"), Qt::LeftButton);
    QCOMPARE(listed(), expected + QStringList{notice});
}

void ScriptListWindowTest::completeListHasNoNotice()
{
    const QStringList expected = writeScriptTower(m_dir->filePath(QStringLiteral("scripts")),
                                                  huevane::ScriptSearchLimits().maxDepth + 1);
    startWindow();
    QCOMPARE(listed(), expected);
}

QTEST_MAIN(ScriptListWindowTest)
#include "script_list_window_test.moc"
