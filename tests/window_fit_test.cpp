// The window fits its text: every caption inside its control with a margin,
// in both weights, and no two controls of a panel on top of each other. The
// suite also runs with QT_SCALE_FACTOR=2, where the same must hold.

#include "app/demo_panel_layout.h"
#include "app/tform1.h"
#include "support/components.h"
#include "support/fake_dialogs.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace testsupport;

namespace {

// Room a caption must leave on either side: a button's 2-pixel bevel and 2
// pixels of air; above and below the text, 2 pixels.
constexpr int kSideMargin = 4;
constexpr int kTopMargin = 2;

QString captionOf(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return b->text();
    return qobject_cast<const QLabel*>(w)->text();
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void captionsFit_data();
    void captionsFit();
    void controlsOfAPanelDoNotOverlap_data();
    void controlsOfAPanelDoNotOverlap();

private:
    DialogLog m_log;
    std::unique_ptr<TForm1> m_form;
};

void WindowFitTest::init()
{
    m_log = DialogLog();
    m_form = std::make_unique<TForm1>(std::make_unique<FakeDialogs>(m_log));
}

void WindowFitTest::cleanup()
{
    m_form.reset();
}

void WindowFitTest::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    // The width to measure against where it is not the control's own at
    // start-up: the Demo panel's buttons at the panel's narrowest.
    QTest::addColumn<int>("width");
    for (const char* name : {"Button1", "Button2", "Button4", "Button10", "Button5", "Button6",
                             "Button7", "Label1", "Label2", "Label5", "Label9"})
        QTest::newRow(name) << QString::fromLatin1(name) << -1;
    const int narrowest = demoPanelLayout(QSize(0, 0)).buttonWidth;
    QTest::newRow("Button6, Demo panel at its minimum width") << "Button6" << narrowest;
    QTest::newRow("Button7, Demo panel at its minimum width") << "Button7" << narrowest;
}

void WindowFitTest::captionsFit()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    const QWidget* control = component<QWidget>(*m_form, name);
    const QString caption = captionOf(control);
    QVERIFY(!caption.isEmpty());
    if (width < 0)
        width = control->width();
    for (const bool bold : {false, true}) {
        QFont font = control->font();
        font.setBold(bold);
        const QFontMetrics metrics(font);
        const int textWidth = metrics.horizontalAdvance(caption);
        QVERIFY2(textWidth + 2 * kSideMargin <= width,
                 qPrintable(QStringLiteral("\"%1\"%2 is %3 pixels wide in %4")
                                .arg(caption, bold ? QStringLiteral(" in bold") : QString())
                                .arg(textWidth)
                                .arg(width)));
        QVERIFY2(metrics.height() + 2 * kTopMargin <= control->height(),
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels high in %3")
                                .arg(caption)
                                .arg(metrics.height())
                                .arg(control->height())));
    }
}

void WindowFitTest::controlsOfAPanelDoNotOverlap_data()
{
    QTest::addColumn<QString>("panel");
    for (const char* name : {"Panel1", "Panel2", "Panel6", "Panel7"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void WindowFitTest::controlsOfAPanelDoNotOverlap()
{
    QFETCH(QString, panel);
    const QFrame* frame = component<QFrame>(*m_form, panel);
    QList<const QWidget*> controls;
    for (const QObject* child : frame->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w != nullptr && !w->isHidden())
            controls << w;
    }
    QVERIFY(controls.size() >= 2);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(frame->rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QStringLiteral(" and ") +
                                controls[j]->objectName()));
        }
    }
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
