// SPDX-License-Identifier: MIT
#include "app/overflow_wheel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// One notch of an ordinary wheel, in eighths of a degree.
constexpr int kNotch = 120;

bool overflows(const QScrollBar* bar)
{
    return bar->maximum() > bar->minimum();
}

} // namespace

OverflowWheel::OverflowWheel(QAbstractScrollArea* area) : QObject(area), m_area(area)
{
    area->viewport()->installEventFilter(this);
}

bool OverflowWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != m_area->viewport())
        return false;
    auto* e = static_cast<QWheelEvent*>(event);
    const int turn = e->angleDelta().y();
    if (turn == 0 || e->angleDelta().x() != 0 ||
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QScrollBar* horizontal = m_area->horizontalScrollBar();
    QScrollBar* vertical = m_area->verticalScrollBar();
    const bool sideways = overflows(horizontal) && !overflows(vertical);
    QScrollBar* bar =
        sideways != e->modifiers().testFlag(Qt::ShiftModifier) ? horizontal : vertical;
    // As far as the scroll bar's own wheel goes: the desktop's lines a notch.
    m_rest += (e->inverted() ? -turn : turn) * QApplication::wheelScrollLines() * bar->singleStep();
    const int pixels = m_rest / kNotch;
    m_rest -= pixels * kNotch;
    bar->setValue(bar->value() - pixels);
    return true;
}
