// SPDX-License-Identifier: MIT
#pragma once

#include "app/panel_frame.h"

#include <Qt>

class ImageView;

namespace huevane {
class SheetView;
}

// The Spritesheet panel (Panel1): the open sheet (m_image) under its title
// (Label1). It reports the pointer over the sheet in the sheet's pixels.
class SheetPanel : public PanelFrame
{
    Q_OBJECT
public:
    SheetPanel(QWidget* parent, const huevane::SheetView& view);

    // Paints the sheet again where a change reached it.
    void showPictures();
    // Fits the picture, the panel and its title to the open sheet's size.
    void showSheetSize();

Q_SIGNALS:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void moved(Qt::KeyboardModifiers modifiers, int x, int y);

private:
    const huevane::SheetView& m_view;
    ImageView* m_image;
};
