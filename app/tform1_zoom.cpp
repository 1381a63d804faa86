/*
 * Builds the magnifier panel and links it with the sheet picture. Pointer moves over either
 * picture go to m_zoom, whose changed signal leads to showZoom(), which refreshes the magnified
 * picture and the line of text under it. Presses go to m_palette instead, to select the colour
 * under the pointer. buildZoomPanel() must run before wireZoom(), which attaches a relay to
 * Image9.
 */
#include "app/image_view.h"
#include "app/pointer_relay.h"
#include "app/tform1.h"
#include "app/zoom_controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

using huevane::ZoomView;

void TForm1::buildZoomPanel()
{
    // The magnified picture is drawn when it is painted, so that the changes
    // between two paints draw it once.
    Image9 = new ImageView(Panel9);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setGeometry(2, 19, ZoomView::kWidth, ZoomView::kHeight);
    // The callback returns a reference into m_zoom, not a copy, so it is valid only while the form
    // lives.
    Image9->setPicture(nullptr, [this]() -> const QImage& { return m_zoom.picture(); });
    Image9->setCursor(Qt::CrossCursor);
    Label12 = new QLabel(Panel9);
    Label12->setObjectName(QStringLiteral("Label12"));
    // The picture starts at 19 and is kHeight tall, so 21 + kHeight leaves a gap of 2 pixels below
    // it.
    Label12->setGeometry(2, 21 + ZoomView::kHeight, ZoomView::kWidth, 16);
}

void TForm1::wireZoom()
{
    on(Zoom1, &QAction::triggered, &TForm1::Zoom1Click);
    m_panelDragger.attach(Label11, Panel9);

    auto* sheet = new PointerRelay(Image1);
    on(sheet, &PointerRelay::down, &TForm1::Image1MouseDown);
    on(sheet, &PointerRelay::move, &TForm1::Image1MouseMove);
    auto* zoom = new PointerRelay(Image9);
    on(zoom, &PointerRelay::down, &TForm1::Image9MouseDown);
    on(zoom, &PointerRelay::move, &TForm1::Image9MouseMove);
    on(new ZoomControls(Panel9), &ZoomControls::zoom, &TForm1::Panel9Zoom);

    connect(&m_zoom, &ZoomView::changed, this, &TForm1::showZoom);
}

void TForm1::showZoom()
{
    // No work is done for a hidden panel, so whatever shows it must call this afterwards, as
    // Zoom1Click() does.
    if (Panel9->isHidden())
        return;
    Image9->update();
    if (Label12->text() != m_zoom.line())
        Label12->setText(m_zoom.line());
}

void TForm1::Zoom1Click()
{
    togglePanel(Zoom1, Panel9);
    showZoom();
}

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    // Alt and a press take the colour of the pixel under the pointer.
    if (shift.testFlag(Qt::AltModifier))
        m_palette.pickFromSheet(QPoint(x, y));
}

void TForm1::Image1MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_zoom.followSheetPointer(x, y);
}

void TForm1::Image9MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // The press is in magnified coordinates and is turned into a sheet point first;
    // Image1MouseDown() passes its point unchanged.
    m_palette.pickFromSheet(m_zoom.sheetPoint(x, y));
}

void TForm1::Image9MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_zoom.followZoomPointer(x, y);
}

void TForm1::Panel9Zoom(int steps)
{
    m_zoom.zoomBy(steps);
}
