// SPDX-License-Identifier: MIT
#include "app/zoom_controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// One notch of an ordinary wheel.
constexpr int kWheelStep = 120;

} // namespace

ZoomControls::ZoomControls(QWidget* panel) : QObject(panel), m_panel(panel)
{
    // The application's filter sees every event first: the wheel where it
    // arrives, on the panel or on one of its parts, and the key presses.
    qApp->installEventFilter(this);
}

bool ZoomControls::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel &&
        (watched == m_panel || m_panel->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        auto* e = static_cast<QWheelEvent*>(event);
        if (!e->modifiers().testFlag(Qt::ControlModifier))
            return false;
        m_wheelRest += e->angleDelta().y();
        const int steps = m_wheelRest / kWheelStep;
        m_wheelRest -= steps * kWheelStep;
        if (steps != 0)
            Q_EMIT zoom(steps);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_panel->window() && m_panel->isVisible() &&
        m_panel->underMouse()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const int steps = text == QStringLiteral("+") || text == QStringLiteral("=") ? 1
                          : text == QStringLiteral("-")                              ? -1
                                                                                     : 0;
        if (steps != 0) {
            Q_EMIT zoom(steps);
            return true;
        }
    }
    return false;
}
