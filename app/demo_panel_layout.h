// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

// The Demo panel sized to a W × H demo picture. While the picture fits the
// room the background panel leaves, Panel7 is W + 5 wide (at least 128, its
// minimum width) and H + 40 high; its two buttons share the panel's resulting
// width P, each (P - 7) div 2 wide with Button7 ("Save") at left b + 4; the
// title Label9 is W wide, at least 124; the view that shows the picture, at
// 2, 37 in the panel, is W × H.
//
// A larger picture does not push the panel past the background panel's edge:
// the panel stops at the room's edges, the view fills the panel (3 pixels
// short of its right and bottom edges, as before) and scrolls, and the panel
// keeps room for the scroll bars the view needs. The buttons and the title
// span the panel as above. Where the room is less than 128 pixels wide, or
// less than a view 32 pixels high, the panel keeps those sizes.
struct DemoPanelLayout
{
    QSize panel;
    int buttonWidth = 0;
    int saveButtonLeft = 0;
    int titleWidth = 0;
    QSize view;

    bool operator==(const DemoPanelLayout&) const = default;
};

// The layout with no limit on the room.
DemoPanelLayout demoPanelLayout(QSize picture);
// The layout in room, measured from the panel's top-left corner to the
// background panel's bottom-right corner, with scroll bars scrollBar pixels
// thick.
DemoPanelLayout demoPanelLayout(QSize picture, QSize room, int scrollBar);
