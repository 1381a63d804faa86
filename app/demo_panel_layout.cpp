// SPDX-License-Identifier: MIT
#include "app/demo_panel_layout.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMinimumPanelWidth = 128;
constexpr int kMinimumTitleWidth = 124;
// Around the view: 2 pixels on its left and 3 on its right; the title and the
// buttons, 37 pixels, above it and 3 pixels below.
constexpr QSize kAroundView(5, 40);
// The least height of view a panel cut short keeps.
constexpr int kMinimumViewHeight = 32;

DemoPanelLayout spanning(QSize panel, QSize view, int titleWidth)
{
    DemoPanelLayout layout;
    layout.panel = panel;
    layout.buttonWidth = (panel.width() - 7) / 2;
    layout.saveButtonLeft = layout.buttonWidth + 4;
    layout.titleWidth = std::max(titleWidth, kMinimumTitleWidth);
    layout.view = view;
    return layout;
}

} // namespace

DemoPanelLayout demoPanelLayout(QSize picture)
{
    constexpr int unlimited = std::numeric_limits<int>::max() / 2;
    return demoPanelLayout(picture, QSize(unlimited, unlimited), 0);
}

DemoPanelLayout demoPanelLayout(QSize picture, QSize room, int scrollBar)
{
    const QSize natural = picture + kAroundView;
    bool across = natural.width() > room.width();
    bool down = natural.height() > room.height();
    if (!across && !down) {
        return spanning(QSize(std::max(natural.width(), kMinimumPanelWidth), natural.height()),
                        picture, picture.width());
    }
    // Each scroll bar takes its thickness from the other direction, which may
    // then need a bar too.
    across = across || (down && natural.width() + scrollBar > room.width());
    down = down || (across && natural.height() + scrollBar > room.height());
    const QSize wanted(natural.width() + (down ? scrollBar : 0),
                       natural.height() + (across ? scrollBar : 0));
    const int leastHeight = std::min(wanted.height(), kAroundView.height() + kMinimumViewHeight +
                                                          (across ? scrollBar : 0));
    const QSize panel(std::max(std::min(wanted.width(), room.width()), kMinimumPanelWidth),
                      std::max(std::min(wanted.height(), room.height()), leastHeight));
    return spanning(panel, panel - kAroundView, panel.width() - kAroundView.width());
}
