// SPDX-License-Identifier: MIT
#pragma once

#include "app/panel_frame.h"
#include "model/demo/demo_composer.h"

#include <QImage>
#include <QSize>
#include <functional>

class ImageView;
class QPushButton;
class QScrollArea;

// The Demo panel (Panel7): "Refresh" (Button6) and "Save" (Button7) above the
// composed demo picture (Image7), which a view (ScrollBox1) scrolls where the
// panel is cut short; the wheel scrolls it the way the picture overflows.
// The panel sizes itself to its picture in the room the background panel
// leaves it.
class DemoPanel : public PanelFrame
{
    Q_OBJECT
public:
    explicit DemoPanel(QWidget* parent);

    // Shows a finished run's picture, and keeps it; canRefresh enables
    // "Refresh".
    void showDemo(huevane::DemoResult result, bool canRefresh);
    // The live demo's picture: compose changes the run shown, in its own
    // pixels or anew, and answers the part of the picture that changed,
    // which alone is painted again. A failure (compose throws) changes
    // nothing.
    void showLiveDemo(const std::function<huevane::PictureRect(huevane::DemoResult&)>& compose,
                      bool canRefresh);
    // The picture shown, null until a run has composed one.
    const huevane::Picture* composedPicture() const;
    // Sizes the panel to its picture in the room it has.
    void fitToRoom();

Q_SIGNALS:
    void refreshClicked();
    void saveClicked();

private:
    QPushButton* m_refresh;
    QPushButton* m_save;
    QScrollArea* m_scroll;
    ImageView* m_image;
    // Shows m_run's picture afresh, sized and laid out for it.
    void showRun(bool canRefresh);

    // The composed run, and the image that shows its picture's pixels.
    huevane::DemoResult m_run;
    QImage m_shown;
    bool m_composed = false;
    // The picture size the panel was last laid out for: at start-up the
    // design's 256 × 488, which gives the panel's 261 × 528.
    QSize m_layoutPicture{256, 488};
};
