// SPDX-License-Identifier: MIT
#pragma once

// Where a slider's thumb is drawn, as its style lays it out, in the slider's
// own coordinates: a press there grabs the thumb.

#include "app/track_bar_widget.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace testsupport {

inline QRect thumbOf(TrackBarWidget* slider)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle,
                                           slider);
}

} // namespace testsupport
