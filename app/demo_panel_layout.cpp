#include "app/demo_panel_layout.h"

#include <algorithm>

DemoPanelLayout demoPanelLayout(int width, int height)
{
    DemoPanelLayout p;
    const int panelWidth = std::max(width + 5, 128);
    p.panel = QSize(panelWidth, height + 40);
    p.buttonWidth = (panelWidth - 7) / 2;
    p.button7Left = p.buttonWidth + 4;
    p.labelWidth = std::max(width, 124);
    p.image = QSize(width, height);
    return p;
}
