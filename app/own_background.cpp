// SPDX-License-Identifier: MIT
#include "app/own_background.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

// Both functions work through Qt::WA_OpaquePaintEvent: the first sets it from the widget's palette
// and auto-fill, the second paints only while it is set. After either changes, followBackground()
// has to run again.
void followBackground(QWidget& widget)
{
    const bool own =
        widget.autoFillBackground() && widget.palette().brush(widget.backgroundRole()).isOpaque();
    if (widget.testAttribute(Qt::WA_OpaquePaintEvent) != own)
        widget.setAttribute(Qt::WA_OpaquePaintEvent, own);
}

void fillOwnBackground(QWidget& widget, QPainter& painter, const QRegion& region)
{
    if (!widget.testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    const QBrush& brush = widget.palette().brush(widget.backgroundRole());
    for (const QRect& r : region)
        painter.fillRect(r, brush);
}
