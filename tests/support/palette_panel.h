// SPDX-License-Identifier: MIT
#pragma once

// What the Palette panel shows, read from a window by its components' names:
// the three slider positions and their value labels, and the frames on the
// grid of 16 × 16 swatches, 12 pixels apart; and where on the grid a press
// lands on an entry.

#include "app/image_view.h"
#include "app/track_bar_widget.h"
#include "support/components.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QStringList>

namespace testsupport {

inline QList<int> sliderPositions(const QObject& form)
{
    return {component<TrackBarWidget>(form, "TrackBar1")->value(),
            component<TrackBarWidget>(form, "TrackBar2")->value(),
            component<TrackBarWidget>(form, "TrackBar3")->value()};
}

inline QStringList valueLabels(const QObject& form)
{
    return {component<QLabel>(form, "Label6")->text(), component<QLabel>(form, "Label7")->text(),
            component<QLabel>(form, "Label8")->text()};
}

// A point inside the grid cell of entry e.
inline QPoint cellOf(int e)
{
    return QPoint(12 * (e % 16) + 5, 12 * (e / 16) + 6);
}

// Whether the frame around entry e on the grid, the 13 × 13 square on the
// lines between the swatches, is drawn all in colour.
inline bool gridFramed(const QObject& form, int e, QRgb colour)
{
    const QImage& grid = *component<ImageView>(form, "Image2")->picture();
    const int left = 12 * (e % 16);
    const int top = 12 * (e / 16);
    for (int i = 0; i <= 12; ++i) {
        if (grid.pixel(left + i, top) != colour || grid.pixel(left + i, top + 12) != colour ||
            grid.pixel(left, top + i) != colour || grid.pixel(left + 12, top + i) != colour)
            return false;
    }
    return true;
}

} // namespace testsupport
