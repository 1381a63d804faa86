// SPDX-License-Identifier: MIT
// The application's style draws the icons it reads late exactly as the style
// beneath it does, at each size and mode, and passes every other icon
// through; Qt's menu bar made under it still shows its overflow button's
// icon.

#include "app/lazy_overflow_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

// Compares icons taken from a LazyOverflowStyle with those of a separate instance of its base
// style, pixel for pixel. The data rows give icon, side and mode, and each is tried by size, by
// pixmap and by painting. The last test installs the style on the whole application and looks at
// the button that QMenuBar makes for itself.
class LazyOverflowStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnAsTheBaseStyle_data()
    {
        // The enums travel as int and are cast back in the test, which spares registering them as
        // meta types.
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("mode");
        QTest::newRow("menu bar overflow")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16 << int(QIcon::Normal);
        QTest::newRow("tool bar overflow, disabled")
            << int(QStyle::SP_ToolBarVerticalExtensionButton) << 32 << int(QIcon::Disabled);
        QTest::newRow("save, history row")
            << int(QStyle::SP_DialogSaveButton) << 13 << int(QIcon::Normal);
        QTest::newRow("save, selected")
            << int(QStyle::SP_DialogSaveButton) << 13 << int(QIcon::Selected);
        QTest::newRow("passed through")
            << int(QStyle::SP_MessageBoxWarning) << 32 << int(QIcon::Normal);
    }
    void drawnAsTheBaseStyle()
    {
        QFETCH(int, icon);
        QFETCH(int, side);
        QFETCH(int, mode);
        LazyOverflowStyle lazy;
        // A second instance made by name, so the expected icon does not pass through the style
        // under test. create() hands over ownership.
        std::unique_ptr<QStyle> base(QStyleFactory::create(lazy.baseStyle()->name()));
        const auto kind = QStyle::StandardPixmap(icon);
        const QIcon late = lazy.standardIcon(kind);
        const QIcon made = base->standardIcon(kind);
        const QSize size(side, side);
        // Two null icons would agree in all that follows, so the base style has to supply a real
        // one.
        QVERIFY(!made.isNull());
        QCOMPARE(late.actualSize(size, QIcon::Mode(mode)),
                 made.actualSize(size, QIcon::Mode(mode)));
        QCOMPARE(late.pixmap(size, QIcon::Mode(mode)).toImage(),
                 made.pixmap(size, QIcon::Mode(mode)).toImage());
        // Painting is checked apart from pixmap(), as an icon can answer the two in different
        // ways. The image is filled first because its memory starts out undefined.
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is compared; the same is done for
            // the late icon.
            QPainter p(&expected);
            made.paint(&p, QRect(QPoint(), size), Qt::AlignCenter, QIcon::Mode(mode));
        }
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            late.paint(&p, QRect(QPoint(), size), Qt::AlignCenter, QIcon::Mode(mode));
        }
        QCOMPARE(drawn, expected);
    }

    void menuBarOverflowIcon()
    {
        // Not deleted here: setStyle() hands the style over to the application.
        auto* lazy = new LazyOverflowStyle;
        qApp->setStyle(lazy);
        // Made after setStyle(), so that its overflow button gets its icon from the new style.
        QMenuBar bar;
        // The name Qt itself gives the button; the check below stops the test if no such child is
        // found.
        auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        std::unique_ptr<QStyle> base(QStyleFactory::create(lazy->baseStyle()->name()));
        const QSize size(16, 16);
        QCOMPARE(
            overflow->icon().pixmap(size).toImage(),
            base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(size).toImage());
    }
};

QTEST_MAIN(LazyOverflowStyleTest)
#include "lazy_overflow_style_test.moc"
