// SPDX-License-Identifier: MIT
#include "app/track_bar_widget.h"

#include "app/focus_band.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

TrackBarWidget::TrackBarWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 31);
    setValue(0);
    setTickPosition(QSlider::NoTicks);
    setPageStep(1);
    setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction)
            notify();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBarWidget::change);
}

void TrackBarWidget::notify()
{
    if (m_inPress) {
        if (m_pressNotified)
            return;
        m_pressNotified = true;
    }
    Q_EMIT change();
}

void TrackBarWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == event->button())
        Q_EMIT pressed();
    m_inPress = true;
    m_pressNotified = false;
    QSlider::mousePressEvent(event);
    m_inPress = false;
}

void TrackBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (event->buttons() == Qt::NoButton)
        Q_EMIT released();
}

void TrackBarWidget::showPosition(int position)
{
    if (position != value() || position != sliderPosition())
        setValue(position);
}

void TrackBarWidget::keyPressEvent(QKeyEvent* event)
{
    if (!std::exchange(m_keyFocus, true))
        update();
    QSlider::keyPressEvent(event);
}

void TrackBarWidget::focusInEvent(QFocusEvent* event)
{
    m_keyFocus = keyboardFocusReason(event->reason());
    QSlider::focusInEvent(event);
}

void TrackBarWidget::focusOutEvent(QFocusEvent* event)
{
    m_keyFocus = false;
    QSlider::focusOutEvent(event);
}

void TrackBarWidget::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (m_keyFocus && hasFocus()) {
        QPainter painter(this);
        paintFocusBand(painter, rect());
    }
}
