// SPDX-License-Identifier: MIT
#pragma once

// The parts the panels are built of, placed at their design's positions.

#include <QRect>

class ImageView;
class QPushButton;
class QString;
class QWidget;

// A push button named name that takes the keyboard focus by Tab alone.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
// A picture view named name.
ImageView* makeImage(QWidget* parent, const char* name, QRect geometry);
