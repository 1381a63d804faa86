// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <Qt>

class QPainter;

// The keyboard focus frame of the window's own parts (the pictures and the
// sliders): a band two pixels wide just inside area, black outside and white
// inside, so that one of them stands out from whatever lies next to it.
void paintFocusBand(QPainter& painter, QRect area);

// Whether focus that came for reason came by the keyboard (Tab, Shift+Tab,
// F6), so that the band shows at once.
bool keyboardFocusReason(Qt::FocusReason reason);
