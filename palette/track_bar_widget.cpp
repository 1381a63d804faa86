/*
 * A horizontal slider from 0 to 31 that emits change on user actions and on release, but not when
 * showPosition moves it from code.
 */
#include "palette/track_bar_widget.h"

TrackBarWidget::TrackBarWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 31);
    setValue(0);
    setTickPosition(QSlider::NoTicks);
    setPageStep(1);
    setSingleStep(1);
    setFocusPolicy(Qt::ClickFocus);
    // The signal arrives before value() is updated; sliderPosition() already holds the new number.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction)
            Q_EMIT change();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBarWidget::change);
}

void TrackBarWidget::showPosition(int position)
{
    if (position != value() || position != sliderPosition())
        setValue(position);
}
