// SPDX-License-Identifier: MIT
#include "app/focus_band.h"

#include <QPainter>

// Draws the focus band and tells which focus reasons count as coming from the keyboard.
void paintFocusBand(QPainter& painter, QRect area)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the size, hence the -1.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
}

bool keyboardFocusReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}
