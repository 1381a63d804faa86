#include "app/demo_panel_layout.h"

#include <algorithm>

DemoPanelLayout demoPanelLayout(QSize picture)
{
    constexpr int kMinimumPanelWidth = 128;
    constexpr int kMinimumTitleWidth = 124;
    DemoPanelLayout layout;
    const int panelWidth = std::max(picture.width() + 5, kMinimumPanelWidth);
    layout.panel = QSize(panelWidth, picture.height() + 40);
    layout.buttonWidth = (panelWidth - 7) / 2;
    layout.saveButtonLeft = layout.buttonWidth + 4;
    layout.titleWidth = std::max(picture.width(), kMinimumTitleWidth);
    return layout;
}
