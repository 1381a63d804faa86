// The Demo panel's sizes for a W × H demo picture, on both sides of the
// panel's and the title's minimum widths.

#include "app/demo_panel_layout.h"

#include <QtTest>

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
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("saveButtonLeft");
    QTest::addColumn<int>("titleWidth");
    QTest::newRow("664 x 162, four columns")
        << QSize(664, 162) << QSize(669, 202) << 331 << 335 << 664;
    QTest::newRow("32 x 40, both minimums") << QSize(32, 40) << QSize(128, 80) << 60 << 64 << 124;
    QTest::newRow("123 wide: panel at its minimum")
        << QSize(123, 10) << QSize(128, 50) << 60 << 64 << 124;
    QTest::newRow("124 wide: panel one past its minimum")
        << QSize(124, 10) << QSize(129, 50) << 61 << 65 << 124;
    QTest::newRow("125 wide: title past its minimum")
        << QSize(125, 10) << QSize(130, 50) << 61 << 65 << 125;
    QTest::newRow("no picture") << QSize(0, 0) << QSize(128, 40) << 60 << 64 << 124;
    QTest::newRow("2,406 wide") << QSize(2406, 100) << QSize(2411, 140) << 1202 << 1206 << 2406;
}

void DemoPanelLayoutTest::sizes()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, panel);
    QFETCH(int, buttonWidth);
    QFETCH(int, saveButtonLeft);
    QFETCH(int, titleWidth);
    const DemoPanelLayout layout = demoPanelLayout(picture);
    QCOMPARE(layout.panel, panel);
    QCOMPARE(layout.buttonWidth, buttonWidth);
    QCOMPARE(layout.saveButtonLeft, saveButtonLeft);
    QCOMPARE(layout.titleWidth, titleWidth);
}

QTEST_GUILESS_MAIN(DemoPanelLayoutTest)
#include "demo_panel_layout_test.moc"
