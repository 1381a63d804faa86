// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QWidget;

// F6 and Shift+F6: the keyboard focus goes to the first part that Tab
// reaches in the next (or previous) panel of panels that has one, wrapping
// round; from outside every panel it goes to the first.
void focusNextPanel(const QList<QWidget*>& panels, bool backwards);
