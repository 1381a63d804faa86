// SPDX-License-Identifier: MIT
// The Demo panel's sizes for a W × H demo picture, on both sides of the
// panel's and the title's minimum widths, and in a room too small for the
// picture, where the panel stops at the room's edges and its view scrolls.

#include "app/demo_panel_layout.h"

#include <QtTest>

// Checks demoPanelLayout against a table: sizes_data gives each row a picture, a room and the
// expected numbers, and sizes runs once per row and compares the five fields. In these rows the
// panel is the view plus 5 pixels across and 40 down, at least 128 wide, and a button is half of
// the panel's width less 7, rounded down. The two methods are tied by the column names and types,
// so a change to a column in one needs the same change in the other.
class DemoPanelLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
};

void DemoPanelLayoutTest::sizes_data()
{
    QTest::addColumn<QSize>("picture");
    // An empty room is no limit.
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("saveButtonLeft");
    QTest::addColumn<int>("titleWidth");
    QTest::addColumn<QSize>("view");
    // Default-constructed, so its sides are -1 and isValid() is false, which sizes() takes as no
    // room given. A 0 × 0 size would count as valid.
    const QSize any;
    QTest::newRow("664 x 162, four columns")
        << QSize(664, 162) << any << QSize(669, 202) << 331 << 335 << 664 << QSize(664, 162);
    QTest::newRow("32 x 40, both minimums")
        << QSize(32, 40) << any << QSize(128, 80) << 60 << 64 << 124 << QSize(32, 40);
    QTest::newRow("123 wide: panel at its minimum")
        << QSize(123, 10) << any << QSize(128, 50) << 60 << 64 << 124 << QSize(123, 10);
    // 124 + 5 = 129 and (129 - 7) / 2 = 61, while the title still has its least width, 124.
    QTest::newRow("124 wide: panel one past its minimum")
        << QSize(124, 10) << any << QSize(129, 50) << 61 << 65 << 124 << QSize(124, 10);
    QTest::newRow("125 wide: title past its minimum")
        << QSize(125, 10) << any << QSize(130, 50) << 61 << 65 << 125 << QSize(125, 10);
    QTest::newRow("no picture") << QSize(0, 0) << any << QSize(128, 40) << 60 << 64 << 124
                                << QSize(0, 0);
    QTest::newRow("2,406 wide") << QSize(2406, 100) << any << QSize(2411, 140) << 1202 << 1206
                                << 2406 << QSize(2406, 100);

    // Scroll bars 14 pixels thick.
    QTest::newRow("664 x 162 in a room just its size")
        << QSize(664, 162) << QSize(669, 202) << QSize(669, 202) << 331 << 335 << 664
        << QSize(664, 162);
    QTest::newRow("one pixel too narrow: a bar across, the panel higher by it")
        << QSize(664, 162) << QSize(668, 600) << QSize(668, 216) << 330 << 334 << 663
        << QSize(663, 176);
    QTest::newRow("one pixel too low: a bar down, the panel wider by it")
        << QSize(664, 162) << QSize(1000, 201) << QSize(683, 201) << 338 << 342 << 678
        << QSize(678, 161);
    // With the bar down the panel wants 664 + 14 + 5 = 683 but gets 675. The view's 670 less the
    // bar leaves 656 for a picture 664 wide.
    QTest::newRow("too low, and the bar down makes it too narrow")
        << QSize(664, 162) << QSize(675, 201) << QSize(675, 201) << 334 << 338 << 670
        << QSize(670, 161);
    QTest::newRow("404 x 684 at the start-up place, 391 x 591 to the edges")
        << QSize(404, 684) << QSize(391, 591) << QSize(391, 591) << 192 << 196 << 386
        << QSize(386, 551);
    // The least width wins over the room: 128 - 5 = 123 for the view, and 100 + 14 for the bar
    // across makes it 114 high.
    QTest::newRow("room narrower than the least width")
        << QSize(2406, 100) << QSize(126, 593) << QSize(128, 154) << 60 << 64 << 124
        << QSize(123, 114);
    // The view keeps a height of 32, so the panel is 32 + 40 = 72 high in a room of 18.
    QTest::newRow("room lower than the least view")
        << QSize(256, 488) << QSize(391, 18) << QSize(275, 72) << 134 << 138 << 270
        << QSize(270, 32);
}

void DemoPanelLayoutTest::sizes()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, room);
    QFETCH(QSize, panel);
    QFETCH(int, buttonWidth);
    QFETCH(int, saveButtonLeft);
    QFETCH(int, titleWidth);
    QFETCH(QSize, view);
    const DemoPanelLayout layout =
        room.isValid() ? demoPanelLayout(picture, room, 14) : demoPanelLayout(picture);
    QCOMPARE(layout.panel, panel);
    QCOMPARE(layout.buttonWidth, buttonWidth);
    QCOMPARE(layout.saveButtonLeft, saveButtonLeft);
    QCOMPARE(layout.titleWidth, titleWidth);
    QCOMPARE(layout.view, view);
}

QTEST_GUILESS_MAIN(DemoPanelLayoutTest)
#include "demo_panel_layout_test.moc"
