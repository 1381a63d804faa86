// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRegion;
class QWidget;

// For a widget that fills its background (autoFillBackground) and paints
// most of the time by copying a drawing of itself that holds that background:
// such a widget can fill the background itself, so that Qt neither sets up a
// painter of its own for it nor fills it before each paint. While the
// background brush is opaque, followBackground() marks the widget as
// painting all of itself (Qt::WA_OpaquePaintEvent); a translucent brush, or
// no filled background, leaves it to Qt as before.
void followBackground(QWidget& widget);

// Fills region of widget with its background brush, as Qt would have filled
// it, when the widget paints its own background (followBackground()).
void fillOwnBackground(QWidget& widget, QPainter& painter, const QRegion& region);
