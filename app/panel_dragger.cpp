#include "app/panel_dragger.h"

#include <QWidget>

void PanelDragger::addPanel(const QString& identifier, QWidget* panel)
{
    m_panels.push_back({identifier, panel});
}

QWidget* PanelDragger::panelOf(const QString& identifier) const
{
    for (const Entry& e : m_panels) {
        if (e.identifier == identifier)
            return e.panel;
    }
    return nullptr;
}

void PanelDragger::press(const QString& identifier, int x, int y)
{
    m_Dragging = true;
    m_DragPanel = identifier;
    m_DragStartX = x;
    m_DragStartY = y;
    if (QWidget* panel = panelOf(identifier))
        panel->raise();
}

void PanelDragger::move(const QString& identifier, int x, int y)
{
    if (!m_Dragging || m_DragPanel != identifier)
        return;
    QWidget* panel = panelOf(identifier);
    if (panel == nullptr)
        return;
    // Left first, then Top, as two separate moves.
    panel->move(panel->x() - m_DragStartX + x, panel->y());
    panel->move(panel->x(), panel->y() - m_DragStartY + y);
}

void PanelDragger::release()
{
    m_Dragging = false;
}
