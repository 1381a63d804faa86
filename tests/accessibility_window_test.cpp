// SPDX-License-Identifier: MIT
// What a screen reader finds in the window, read in-process through Qt's
// accessibility interfaces: a name on every action, button, label and
// picture, the palette grid as a table of 256 named cells, the colour picker
// with its cross-hair, the roles and values of the hand-made parts, and what
// the window announces when the keys move on the grid and the picker.

#include "app/announcements.h"
#include "app/image_view.h"
#include "app/panel_frame.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QUndoStack>
#include <QtTest>

using namespace testsupport;

namespace {

// What the window announced: each event's kind, the object it is about, the
// child (-1: the object itself), and the name and value of what it is about
// at the time it came.
struct Announcement
{
    QAccessible::Event type;
    QString object;
    int child;
    QString name;
    QString value;
};

QList<Announcement> announced;

void hear(QAccessibleEvent& event)
{
    QAccessibleInterface* about = event.accessibleInterface();
    const QString value = event.type() == QAccessible::ValueChanged
                              ? static_cast<QAccessibleValueChangeEvent&>(event).value().toString()
                              : QString();
    announced.push_back({event.type(), event.object() ? event.object()->objectName() : QString(),
                         event.child(), about ? about->text(QAccessible::Name) : QString(), value});
}

// What was announced about the object named object, of kind type.
QList<Announcement> announcedAbout(const QString& object, QAccessible::Event type)
{
    QList<Announcement> found;
    for (const Announcement& a : announced) {
        if (a.object == object && a.type == type)
            found.push_back(a);
    }
    return found;
}

// Sheet bytes: a table of colours already on the 5-bit grid (a selection
// rewrites nothing), entry 35 #D89870; 1,204 pixels of entry 35, one of
// entry 200, every other pixel entry 0.
QByteArray countedSheet()
{
    QByteArray b = blankSheet();
    for (int e = 0; e < 256; ++e)
        setEntry(b, e, (e * 40) & 0xF8, (e * 24 + 8) & 0xF8, (255 - e) & 0xF8);
    setEntry(b, 35, 0xD8, 0x98, 0x70);
    const qsizetype first = huevane::geo::kPixelOffset;
    for (qsizetype i = 0; i < 1204; ++i)
        b[first + i] = char(35);
    b[first + 1204] = char(200);
    return b;
}

// Entry e of the sheet bytes as "#RRGGBB".
QString codeOf(const QByteArray& bytes, int e)
{
    const qsizetype at = huevane::geo::colorEntryOffset(e);
    const QByteArray rgb(1, bytes.at(at + 2));
    return QLatin1Char('#') +
           QString::fromLatin1((rgb + bytes.at(at + 1) + bytes.at(at)).toHex().toUpper());
}

// n with a comma between each group of three digits.
QString grouped(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// The names of the items of menu (a menu bar or a menu) as its interface
// gives them, the separators left out, each item's menu walked too; items
// without a name are listed as "?" with the action's object name.
void collectMenuNames(QAccessibleInterface* menu, QStringList& names, QStringList& nameless)
{
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item == nullptr || item->role() == QAccessible::Separator)
            continue;
        const QString name = item->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            nameless << QStringLiteral("? in ") + menu->text(QAccessible::Name);
        names << name;
        for (int j = 0; j < item->childCount(); ++j)
            collectMenuNames(item->child(j), names, nameless);
    }
}

} // namespace

class AccessibilityWindowTest : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void init() { openWindow(); }
    void cleanup()
    {
        listenToAnnouncements({});
        closeWindow();
    }

    void everyControlHasAName();
    void everyMenuItemHasAName();
    void gridExposesItsCells();
    void gridCellsNameTheirEntries();
    void partsTellTheirRoleAndValue_data();
    void partsTellTheirRoleAndValue();
    void pickerTellsTheColourUnderTheCrossHair();
    void historyRowsAreNamedByTheirSteps();
    void pickerActionsPickAsTheArrowsDo();
    void gridKeysAnnounceTheCellTheyAreOn_data();
    void gridKeysAnnounceTheCellTheyAreOn();

private:
    // Opens the sheet of countedSheet().
    void openCounted();
    // From now on until cleanup the window's announcements are heard.
    void listen();
};

void AccessibilityWindowTest::openCounted()
{
    m_log.openAnswers.push_back(
        writeFixture(m_dir->filePath(QStringLiteral("c.bmp")), countedSheet()));
    component<QAction>(*m_form, "Open1")->trigger();
    QVERIFY(m_form->session().document().isOpen());
}

void AccessibilityWindowTest::listen()
{
    announced.clear();
    listenToAnnouncements(hear);
}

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

void AccessibilityWindowTest::everyMenuItemHasAName()
{
    m_form->show();
    QStringList names;
    QStringList nameless;
    collectMenuNames(
        QAccessible::queryAccessibleInterface(component<QMenuBar>(*m_form, "MainMenu1")), names,
        nameless);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String(", "))));
    // Every item of every menu is reached, under the name its caption gives.
    for (QMenu* menu : m_form->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString caption = QString(action->text()).remove(QLatin1Char('&'));
            QVERIFY2(names.contains(caption), qPrintable(action->text()));
        }
    }
}

void AccessibilityWindowTest::gridCellsNameTheirEntries()
{
    openCounted();
    const QByteArray bytes = countedSheet();
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(component<ImageView>(*m_form, "Image2"));
    const qint64 pixels = bytes.size() - huevane::geo::kPixelOffset;
    for (int e = 0; e < 256; ++e) {
        const qint64 count = e == 0 ? pixels - 1205 : e == 35 ? 1204 : e == 200 ? 1 : 0;
        const QString expected = QStringLiteral("palette %1, entry %2, %3, %4 %5")
                                     .arg(e / 16)
                                     .arg(e % 16)
                                     .arg(codeOf(bytes, e))
                                     .arg(grouped(count), count == 1 ? QStringLiteral("pixel")
                                                                     : QStringLiteral("pixels"));
        QCOMPARE(grid->child(e)->text(QAccessible::Name), expected);
    }
}

void AccessibilityWindowTest::partsTellTheirRoleAndValue_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("value");
    // Entry 35 (#D89870) selected: the sliders at 27, 19 and 14.
    QTest::newRow("swatch") << "Image4" << QAccessible::Graphic << "#D89870";
    QTest::newRow("red value") << "Label6" << QAccessible::StaticText << "27";
    QTest::newRow("green value") << "Label7" << QAccessible::StaticText << "19";
    QTest::newRow("blue value") << "Label8" << QAccessible::StaticText << "14";
    QTest::newRow("red slider") << "TrackBar1" << QAccessible::Slider << "27";
    QTest::newRow("blue slider") << "TrackBar3" << QAccessible::Slider << "14";
    QTest::newRow("sheet") << "Image1" << QAccessible::Graphic << "";
    QTest::newRow("demo") << "Image7" << QAccessible::Graphic << "";
    QTest::newRow("zoom") << "Image9" << QAccessible::Graphic << "";
    QTest::newRow("picker") << "Image3" << QAccessible::ColorChooser << "";
    QTest::newRow("grid") << "Image2" << QAccessible::Table << "";
    QTest::newRow("palette panel") << "Panel2" << QAccessible::Pane << "";
    QTest::newRow("history panel") << "Panel8" << QAccessible::Pane << "";
}

void AccessibilityWindowTest::partsTellTheirRoleAndValue()
{
    QFETCH(QString, part);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, value);
    openCounted();
    click(component<ImageView>(*m_form, "Image2"), cellOf(35));
    QWidget* widget = component<QWidget>(*m_form, part);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(a != nullptr);
    QCOMPARE(a->role(), role);
    QVERIFY(!a->text(QAccessible::Name).isEmpty());
    // A panel is named by its title bar.
    if (role == QAccessible::Pane)
        QCOMPARE(a->text(QAccessible::Name), qobject_cast<PanelFrame*>(widget)->title()->text());
    if (!value.isEmpty())
        QCOMPARE(a->text(QAccessible::Value), value);
    // A number is offered as one, read-only where it is a label's.
    if (role == QAccessible::StaticText || role == QAccessible::Slider) {
        QVERIFY(a->valueInterface() != nullptr);
        QCOMPARE(a->valueInterface()->currentValue().toInt(), value.toInt());
        QCOMPARE(a->valueInterface()->maximumValue().toInt(), 31);
        QCOMPARE(a->state().readOnly, role == QAccessible::StaticText);
    }
}

void AccessibilityWindowTest::pickerTellsTheColourUnderTheCrossHair()
{
    showOpening(writeFixture(m_dir->filePath(QStringLiteral("c.bmp")), countedSheet()));
    auto* picker = component<ImageView>(*m_form, "Image3");
    picker->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(picker->hasFocus());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picker);
    QCOMPARE(a->childCount(), 1);
    QAccessibleInterface* crossHair = a->child(0);
    QCOMPARE(crossHair->role(), QAccessible::Graphic);
    QVERIFY(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$"))
                .match(a->text(QAccessible::Value))
                .hasMatch());
    QCOMPARE(crossHair->text(QAccessible::Name),
             QStringLiteral("cross-hair at 96, 96, ") + a->text(QAccessible::Value));
    QCOMPARE(a->indexOfChild(crossHair), 0);
    QCOMPARE(crossHair->parent(), a);
    QVERIFY(!a->text(QAccessible::Description).isEmpty());
    listen();
    // To the top-left corner, white, and on to pure green at (128, 104).
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(picker, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(picker, Qt::Key_Up, Qt::ControlModifier);
    }
    QCOMPARE(a->text(QAccessible::Value), QStringLiteral("#FFFFFF"));
    QCOMPARE(crossHair->text(QAccessible::Name), QStringLiteral("cross-hair at 0, 0, #FFFFFF"));
    QCOMPARE(crossHair->rect(), QRect(picker->mapToGlobal(QPoint(0, 0)), QSize(1, 1)));
    QCOMPARE(a->childAt(crossHair->rect().x(), crossHair->rect().y()), crossHair);
    QList<Announcement> values =
        announcedAbout(QStringLiteral("Image3"), QAccessible::ValueChanged);
    QCOMPARE(values.size(), 24);
    QCOMPARE(values.last().value, QStringLiteral("#FFFFFF"));
    for (int i = 0; i < 16; ++i)
        QTest::keyClick(picker, Qt::Key_Right, Qt::ControlModifier);
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(picker, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(a->text(QAccessible::Value), QStringLiteral("#00FF00"));
    values = announcedAbout(QStringLiteral("Image3"), QAccessible::ValueChanged);
    QCOMPARE(values.last().value, QStringLiteral("#00FF00"));
    // The cross-hair's new name goes out with each move.
    const QList<Announcement> names =
        announcedAbout(QStringLiteral("Image3"), QAccessible::NameChanged);
    QCOMPARE(names.size(), values.size());
    QCOMPARE(names.last().child, 0);
    QCOMPARE(names.last().name, QStringLiteral("cross-hair at 128, 104, #00FF00"));
    // The pick is the key's: the selected entry is now pure green, 5-bit.
    QCOMPARE(sliderPositions(*m_form), (QList<int>{0, 31, 0}));
}

void AccessibilityWindowTest::historyRowsAreNamedByTheirSteps()
{
    openCounted();
    component<QAction>(*m_form, "History1")->trigger();
    QTest::keyClick(component<QWidget>(*m_form, "TrackBar1"), Qt::Key_Right);
    QTest::keyClick(component<QWidget>(*m_form, "TrackBar2"), Qt::Key_Left);
    const QUndoStack& stack = m_form->session().history().stack();
    QCOMPARE(stack.count(), 2);
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(component<QWidget>(*m_form, "ListBox3"));
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 3);
    // The row before the first step is named by the sheet.
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("c.bmp"));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(list->child(i + 1)->role(), QAccessible::ListItem);
        QCOMPARE(list->child(i + 1)->text(QAccessible::Name), stack.text(i));
        QVERIFY(!stack.text(i).isEmpty());
    }
}

void AccessibilityWindowTest::pickerActionsPickAsTheArrowsDo()
{
    openCounted();
    auto* picker = component<ImageView>(*m_form, "Image3");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picker);
    QAccessibleActionInterface* actions = a->actionInterface();
    QVERIFY(actions != nullptr);
    const QStringList moves{QStringLiteral("Move left"), QStringLiteral("Move right"),
                            QStringLiteral("Move up"), QStringLiteral("Move down")};
    for (const QString& move : moves) {
        QVERIFY2(actions->actionNames().contains(move), qPrintable(move));
        QCOMPARE(actions->localizedActionName(move), move);
        QVERIFY(!actions->localizedActionDescription(move).isEmpty());
    }
    const QUndoStack& stack = m_form->session().history().stack();
    const QPoint expected[4] = {{95, 96}, {96, 96}, {96, 95}, {96, 96}};
    for (int i = 0; i < 4; ++i) {
        const QList<int> before = sliderPositions(*m_form);
        const int steps = stack.count();
        actions->doAction(moves[i]);
        QCOMPARE(
            a->child(0)->text(QAccessible::Name),
            QStringLiteral("cross-hair at %1, %2, ").arg(expected[i].x()).arg(expected[i].y()) +
                a->text(QAccessible::Value));
        // Picked there, to the 5-bit grid, as one step of the history when
        // it changed the colour.
        const QRgb under = picker->picture()->pixel(expected[i]);
        QCOMPARE(sliderPositions(*m_form),
                 (QList<int>{qRed(under) / 8, qGreen(under) / 8, qBlue(under) / 8}));
        QCOMPARE(stack.count() - steps, sliderPositions(*m_form) != before ? 1 : 0);
    }
}

void AccessibilityWindowTest::gridKeysAnnounceTheCellTheyAreOn_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<int>>("selected");
    const int shiftRight = int(Qt::ShiftModifier) | Qt::Key_Right;
    QTest::newRow("arrows") << "Button1" << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}
                            << QList<int>{1, 17, 16} << QList<int>{16};
    QTest::newRow("wrapping, row ends and pages")
        << "Button1" << QList<int>{Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_End}
        << QList<int>{255, 240, 224, 239} << QList<int>{239};
    QTest::newRow("shift extends to the cell")
        << "Button1" << QList<int>{Qt::Key_Right, shiftRight, shiftRight} << QList<int>{1, 2, 3}
        << QList<int>{1, 2, 3};
    // While a copy is held the arrows move the target; the second Space
    // copies and the keys are back on the source.
    QTest::newRow("copy single target")
        << "Button2" << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space}
        << QList<int>{0, 16, 17, 0} << QList<int>{0};
    QTest::newRow("copy row target")
        << "Button4" << QList<int>{Qt::Key_Down, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Escape}
        << QList<int>{16, 16, 32, 16} << QList<int>{16};
}

void AccessibilityWindowTest::gridKeysAnnounceTheCellTheyAreOn()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, selected);
    showOpening(writeFixture(m_dir->filePath(QStringLiteral("c.bmp")), countedSheet()));
    auto* grid = component<ImageView>(*m_form, "Image2");
    QTRY_VERIFY(grid->hasFocus());
    component<QPushButton>(*m_form, mode)->click();
    grid->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(grid->hasFocus());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    listen();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        announced.clear();
        const int key = keys[i];
        QTest::keyClick(grid, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        const QList<Announcement> focus =
            announcedAbout(QStringLiteral("Image2"), QAccessible::Focus);
        QVERIFY2(focus.size() == 1, qPrintable(QString::number(i)));
        // The last word is the cell the keys are on, heard by its name.
        QCOMPARE(focus.last().child, cells[i]);
        QCOMPARE(focus.last().name, table->child(cells[i])->text(QAccessible::Name));
        QVERIFY(focus.last().name.startsWith(
            QStringLiteral("palette %1, entry %2, ").arg(cells[i] / 16).arg(cells[i] % 16)));
        QVERIFY(table->child(cells[i])->state().focused);
    }
    // The cells tell which entries are selected, and only the one the keys
    // are on has the focus.
    for (int e = 0; e < 256; ++e) {
        QCOMPARE(table->child(e)->state().selected, selected.contains(e));
        QCOMPARE(table->child(e)->state().focused, e == cells.last());
    }
}

QTEST_MAIN(AccessibilityWindowTest)
#include "accessibility_window_test.moc"
