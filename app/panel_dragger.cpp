#include "app/panel_dragger.h"

#include "app/pointer_relay.h"

#include <QWidget>

void PanelDragger::attach(QWidget* title, QWidget* panel)
{
    auto* relay = new PointerRelay(title);
    connect(relay, &PointerRelay::down, this,
            [this, panel](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                press(panel, QPoint(x, y));
            });
    connect(relay, &PointerRelay::move, this,
            [this, panel](Qt::KeyboardModifiers, int x, int y) { move(panel, QPoint(x, y)); });
    connect(relay, &PointerRelay::up, this, [this] { m_dragging = false; });
}

void PanelDragger::press(QWidget* panel, QPoint at)
{
    m_dragging = true;
    m_panel = panel;
    m_start = at;
    panel->raise();
}

void PanelDragger::move(QWidget* panel, QPoint at)
{
    if (!m_dragging || m_panel != panel)
        return;
    // Left first, then Top, as two separate moves.
    panel->move(panel->x() - m_start.x() + at.x(), panel->y());
    panel->move(panel->x(), panel->y() - m_start.y() + at.y());
}
