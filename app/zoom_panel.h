// SPDX-License-Identifier: MIT
#pragma once

#include "app/panel_frame.h"

#include <Qt>

class ImageView;
class QLabel;

namespace huevane {
class ZoomView;
}

// The Zoom panel (Panel9), hidden at start-up: the sheet around a pixel,
// magnified (Image9), and the line that names a pixel (Label12). Ctrl and the
// wheel, or "+" and "-" typed over the panel, change the magnification.
class ZoomPanel : public PanelFrame
{
    Q_OBJECT
public:
    ZoomPanel(QWidget* parent, const huevane::ZoomView& zoom);

    // The picture and the line, while the panel is shown.
    void showZoom();

Q_SIGNALS:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void moved(Qt::KeyboardModifiers modifiers, int x, int y);
    // Magnification steps, up (positive) or down.
    void zoomed(int steps);

private:
    const huevane::ZoomView& m_zoom;
    ImageView* m_image;
    QLabel* m_line;
};
