// SPDX-License-Identifier: MIT
// What a screen reader finds in the window, read in-process through Qt's
// accessibility interfaces: a name on every action, button, label and
// picture, and the palette grid as a table of 256 named cells.

#include "app/image_view.h"
#include "app/tform1.h"
#include "support/components.h"
#include "support/fixture_files.h"
#include "support/palette_panel.h"
#include "support/pointer_events.h"
#include "support/sheet_builder.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QSet>
#include <QtTest>

using namespace testsupport;

class AccessibilityWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void everyControlHasAName();
    void gridExposesItsCells();
};

void AccessibilityWindowTest::everyControlHasAName()
{
    m_form->show();
    QStringList nameless;
    for (QWidget* w : m_form->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) != nullptr ||
                             qobject_cast<ImageView*>(w) != nullptr ||
                             (w->focusPolicy() & Qt::TabFocus);
        const bool label = qobject_cast<QLabel*>(w) != nullptr && !w->objectName().isEmpty();
        if (!control && !label)
            continue;
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a != nullptr);
        if (a->text(QAccessible::Name).trimmed().isEmpty())
            nameless << w->objectName();
    }
    for (QAction* action : m_form->findChildren<QAction*>()) {
        if (!action->isSeparator() && !action->objectName().isEmpty() &&
            action->objectName() != QLatin1String("Selectanchor1") && action->text().isEmpty())
            nameless << action->objectName();
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String(", "))));
}

void AccessibilityWindowTest::gridExposesItsCells()
{
    QByteArray bytes = patternedSheet();
    setEntry(bytes, 35, 0xD8, 0x98, 0x70);
    m_log.openAnswers.push_back(writeFixture(m_dir->filePath(QStringLiteral("s.bmp")), bytes));
    component<QAction>(*m_form, "Open1")->trigger();
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(component<ImageView>(*m_form, "Image2"));
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->text(QAccessible::Name),
             QStringLiteral("Colour table, 16 palettes of 16 colours"));
    QCOMPARE(grid->childCount(), 256);
    QAccessibleInterface* cell = grid->child(35);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QVERIFY2(
        cell->text(QAccessible::Name).startsWith(QStringLiteral("palette 2, entry 3, #D89870, ")),
        qPrintable(cell->text(QAccessible::Name)));
    QVERIFY(cell->text(QAccessible::Name).endsWith(QStringLiteral(" pixels")) ||
            cell->text(QAccessible::Name).endsWith(QStringLiteral(" pixel")));
    QCOMPARE(grid->indexOfChild(cell), 35);
    QCOMPARE(cell->parent(), grid);
    QSet<QString> names;
    for (int i = 0; i < 256; ++i)
        names.insert(grid->child(i)->text(QAccessible::Name));
    QCOMPARE(names.size(), 256);
    // The cell under a point of the grid.
    const QRect r = grid->child(200)->rect();
    QCOMPARE(grid->childAt(r.center().x(), r.center().y()), grid->child(200));
}

QTEST_MAIN(AccessibilityWindowTest)
#include "accessibility_window_test.moc"
