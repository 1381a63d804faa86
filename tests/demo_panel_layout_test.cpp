// The Demo panel sized to a demo picture: the panel, its buttons, its title
// and the picture's view, for the worked example's picture and for one so
// small that the panel and its title keep their minimum widths.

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
    QTest::addColumn<int>("button7Left");
    QTest::addColumn<int>("labelWidth");
    QTest::newRow("worked example, 664 × 162")
        << QSize(664, 162) << QSize(669, 202) << 331 << 335 << 664;
    QTest::newRow("one cell of 32 × 40") << QSize(32, 40) << QSize(128, 80) << 60 << 64 << 124;
}

void DemoPanelLayoutTest::sizes()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, panel);
    QFETCH(int, buttonWidth);
    QFETCH(int, button7Left);
    QFETCH(int, labelWidth);
    const DemoPanelLayout l = demoPanelLayout(picture.width(), picture.height());
    QCOMPARE(l.panel, panel);
    QCOMPARE(l.buttonWidth, buttonWidth);
    QCOMPARE(l.button7Left, button7Left);
    QCOMPARE(l.labelWidth, labelWidth);
    QCOMPARE(l.image, picture);
}

QTEST_GUILESS_MAIN(DemoPanelLayoutTest)
#include "demo_panel_layout_test.moc"
