// SPDX-License-Identifier: MIT
#include "app/panel_dragger.h"

#include "app/pointer_relay.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

void PanelDragger::attach(QWidget* title, QWidget* panel, std::function<void()> fitToRoom)
{
    const Attached attached{title, panel, std::move(fitToRoom)};
    m_attached << attached;
    m_homes.insert(panel, panel->pos());
    m_put.insert(panel, panel->pos());
    auto* relay = new PointerRelay(title);
    connect(relay, &PointerRelay::down, this,
            [this, panel](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                press(panel, QPoint(x, y));
            });
    connect(
        relay, &PointerRelay::move, this,
        [this, attached](Qt::KeyboardModifiers, int x, int y) { move(attached, QPoint(x, y)); });
    connect(relay, &PointerRelay::up, this, [this, attached] { release(attached); });
    // Whatever changes the panel's place, its size, its title's or the
    // parent's: installing the filter again on the parent keeps one copy.
    title->installEventFilter(this);
    panel->installEventFilter(this);
    panel->parentWidget()->installEventFilter(this);
}

void PanelDragger::press(QWidget* panel, QPoint at)
{
    m_dragging = true;
    m_panel = panel;
    m_start = at;
    panel->raise();
}

void PanelDragger::move(const Attached& attached, QPoint at)
{
    QWidget* panel = attached.panel;
    if (!m_dragging || m_panel != panel)
        return;
    // Left first, then Top, as two separate moves.
    // Each step is the panel's new home.
    const auto step = [&](QPoint to) {
        m_homes.insert(panel, to);
        put(panel, to);
    };
    step(keptInside(attached, QPoint(panel->x() - m_start.x() + at.x(), panel->y())));
    step(keptInside(attached, QPoint(panel->x(), panel->y() - m_start.y() + at.y())));
}

void PanelDragger::put(QWidget* panel, QPoint at)
{
    m_put.insert(panel, at);
    panel->move(at);
}

void PanelDragger::release(const Attached& attached)
{
    const bool dropped = m_dragging && m_panel == attached.panel;
    m_dragging = false;
    if (dropped && attached.fitToRoom)
        attached.fitToRoom();
}

QPoint PanelDragger::keptInside(const Attached& attached, QPoint wanted)
{
    const QSize area = attached.panel->parentWidget()->size();
    const QRect title = attached.title->geometry();
    // The left and top edges win over the right and bottom ones.
    const int x = std::max(std::min(wanted.x(), area.width() - title.right() - 1), -title.left());
    const int y = std::max(std::min(wanted.y(), area.height() - title.bottom() - 1), -title.top());
    return {x, y};
}

bool PanelDragger::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Resize && type != QEvent::Move && type != QEvent::Show)
        return QObject::eventFilter(watched, event);
    // The parent's new size first reaches the panels that fit their room.
    if (type == QEvent::Resize) {
        for (const Attached& attached : std::as_const(m_attached)) {
            if (watched == attached.panel->parentWidget() && attached.fitToRoom)
                attached.fitToRoom();
        }
    }
    for (const Attached& attached : std::as_const(m_attached)) {
        QWidget* panel = attached.panel;
        // The panel's own place and size, its title's size, the parent's size.
        const bool concerned = watched == panel ||
                               (watched == attached.title && type == QEvent::Resize) ||
                               (watched == panel->parentWidget() && type == QEvent::Resize);
        if (!concerned)
            continue;
        // Somewhere else than the dragger put it: moved from outside (its
        // Move event may come late, after the parent's Resize).
        if (panel->pos() != m_put.value(panel))
            m_homes.insert(panel, panel->pos());
        const QPoint kept = keptInside(attached, m_homes.value(panel));
        if (kept != panel->pos())
            put(panel, kept);
    }
    return QObject::eventFilter(watched, event);
}
