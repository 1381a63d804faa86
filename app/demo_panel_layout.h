#pragma once

#include <QSize>

// The Demo panel sized to a W × H demo picture: the panel, its two buttons,
// its title and the picture's view.
struct DemoPanelLayout
{
    QSize panel;         // Panel7: W + 5 (at least 128) by H + 40
    int buttonWidth = 0; // Button6 and Button7: (P - 7) div 2, P the panel's width
    int button7Left = 0; // Button7's left edge: b + 4
    int labelWidth = 0;  // Label9: W, at least 124
    QSize image;         // Image7: W × H

    bool operator==(const DemoPanelLayout&) const = default;
};

DemoPanelLayout demoPanelLayout(int width, int height);
