// SPDX-License-Identifier: MIT
#include "app/panel_parts.h"

#include "app/image_view.h"

#include <QPushButton>

// Creates the panels' buttons and picture views as children of the given parent, which owns them,
// each with an object name and a fixed geometry.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // A click therefore leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

ImageView* makeImage(QWidget* parent, const char* name, QRect geometry)
{
    auto* image = new ImageView(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    return image;
}
