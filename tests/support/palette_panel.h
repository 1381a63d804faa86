#pragma once

// What the Palette panel shows, read from a window by its components' names:
// the three slider positions and their value labels.

#include "app/track_bar_widget.h"
#include "support/components.h"

#include <QLabel>
#include <QList>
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

} // namespace testsupport
