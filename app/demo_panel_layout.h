#pragma once

#include <QSize>

// The Demo panel sized to a W × H demo picture: Panel7 is W + 5 wide (at
// least 128, its minimum width) and H + 40 high; its two buttons share the
// panel's resulting width P, each (P - 7) div 2 wide with Button7 ("Save") at
// left b + 4; the title Label9 is W wide, at least 124.
struct DemoPanelLayout
{
    QSize panel;
    int buttonWidth = 0;
    int saveButtonLeft = 0;
    int titleWidth = 0;

    bool operator==(const DemoPanelLayout&) const = default;
};

DemoPanelLayout demoPanelLayout(QSize picture);
