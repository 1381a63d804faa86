// SPDX-License-Identifier: MIT
#include "app/track_bar_widget.h"

#include "app/focus_band.h"
#include "app/own_background.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <utility>

namespace {

// Looks kept at most; past that they are all forgotten and kept anew.
constexpr qsizetype kKeptLooks = 128;

} // namespace

TrackBarWidget::TrackBarWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // The range is that of a five-bit channel; page and single steps are both 1, so the keys can
    // reach each value.
    setRange(0, 31);
    setValue(0);
    setTickPosition(QSlider::NoTicks);
    setPageStep(1);
    setSingleStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // Qt emits actionTriggered after the slider position has moved but before value() follows,
    // which is why position() returns sliderPosition().
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction)
            notify();
    });
    // Goes straight to change(), past notify(), so a release is reported even when the thumb did
    // not move.
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBarWidget::change);
}

void TrackBarWidget::notify()
{
    // Within one press only the first action gets through: if the base class triggers two, the
    // second finds m_pressNotified set and returns.
    if (m_inPress) {
        if (m_pressNotified)
            return;
        m_pressNotified = true;
    }
    Q_EMIT change();
}

void TrackBarWidget::mousePressEvent(QMouseEvent* event)
{
    // True only when no other button was already down, so a second button pressed during a drag
    // does not emit pressed() again.
    if (event->buttons() == event->button())
        Q_EMIT pressed();
    // The flag is up only while the base class handles the press; the drag steps that follow are
    // each reported.
    m_inPress = true;
    m_pressNotified = false;
    QSlider::mousePressEvent(event);
    m_inPress = false;
}

void TrackBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, since it emits sliderReleased and thereby change(), which must
    // precede released().
    QSlider::mouseReleaseEvent(event);
    if (event->buttons() == Qt::NoButton)
        Q_EMIT released();
}

void TrackBarWidget::showPosition(int position)
{
    // Both are compared because the thumb can stand away from value(); setValue() brings them
    // together.
    if (position != value() || position != sliderPosition())
        setValue(position);
}

void TrackBarWidget::keyPressEvent(QKeyEvent* event)
{
    // Repaints only when the flag was off, so that a held key does not ask for the band again at
    // each repeat.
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

TrackBarWidget::Look TrackBarWidget::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {size(),
            int(option.state),
            option.minimum,
            option.maximum,
            option.sliderPosition,
            option.sliderValue,
            int(option.activeSubControls),
            option.palette.cacheKey(),
            showsBand(),
            devicePixelRatioF()};
}

void TrackBarWidget::paintEvent(QPaintEvent* event)
{
    m_painted = true;
    followBackground(*this);
    // While drawAhead() renders, the lookup is skipped and the slider really paints itself.
    if (!m_drawing) {
        const auto drawn = m_drawn.constFind(look());
        if (drawn != m_drawn.constEnd()) {
            QPainter(this).drawPixmap(0, 0, *drawn);
            return;
        }
    }
    {
        // The inner scope ends this painter before QSlider::paintEvent() opens its own on the same
        // widget; two cannot be active at once.
        QPainter painter(this);
        fillOwnBackground(*this, painter, event->region());
    }
    QSlider::paintEvent(event);
    if (showsBand()) {
        QPainter painter(this);
        paintFocusBand(painter, rect());
    }
}

void TrackBarWidget::sliderChange(SliderChange change)
{
    // The base class goes first; its repaint request is served later from the event loop, by which
    // time the pixmap for the new look is usually ready.
    QSlider::sliderChange(change);
    drawAhead();
}

void TrackBarWidget::drawAhead()
{
    // A hidden slider paints nothing, and is not drawn ahead either; nor is
    // one that has yet to paint: its first paint draws the look it has.
    const Look now = look();
    if (!m_painted || !isVisible() || m_drawn.contains(now))
        return;
    // With 128 looks kept, the next new one empties the table and becomes its only entry.
    if (m_drawn.size() >= kKeptLooks)
        m_drawn.clear();
    // Drawn here, outside any paint event, by the slider's own painting.
    QPixmap drawn(size() * now.ratio);
    // The pixmap is sized in device pixels: a slider of 100 by 20 at ratio 2 gets 200 by 40. The
    // ratio must be set before rendering, so that painting still uses the slider's own
    // coordinates.
    drawn.setDevicePixelRatio(now.ratio);
    // render() calls paintEvent(), which reads this flag.
    m_drawing = true;
    render(&drawn, QPoint(), QRegion(), RenderFlags(DrawWindowBackground));
    m_drawing = false;
    m_drawn.insert(now, drawn);
}

void TrackBarWidget::changeEvent(QEvent* event)
{
    // The palette's key tells its changes apart; a new style does not show in
    // the look.
    if (event->type() == QEvent::StyleChange)
        m_drawn.clear();
    if (event->type() == QEvent::PaletteChange)
        followBackground(*this);
    QSlider::changeEvent(event);
}
