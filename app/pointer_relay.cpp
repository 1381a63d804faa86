// SPDX-License-Identifier: MIT
#include "app/pointer_relay.h"

#include <QMouseEvent>
#include <QWidget>

// Turns the mouse events of one widget into signals carrying rounded widget coordinates. The relay
// is the target's child and dies with it. The mouse events it reports are consumed, so the
// target's own handlers do not get them; other events pass through.
PointerRelay::PointerRelay(QWidget* target) : QObject(target)
{
    target->setMouseTracking(true);
    target->installEventFilter(this);
}

bool PointerRelay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        Q_EMIT down(e->button(), e->modifiers(), p.x(), p.y());
        // Qt sends this event in place of the second press, so down() is emitted for it as well:
        // down, up, down, doubleClick, up.
        if (event->type() == QEvent::MouseButtonDblClick)
            Q_EMIT doubleClick(p.x(), p.y());
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        Q_EMIT move(e->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        Q_EMIT up(e->button(), e->modifiers(), p.x(), p.y());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
