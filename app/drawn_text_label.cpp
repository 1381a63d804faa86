// SPDX-License-Identifier: MIT
#include "app/drawn_text_label.h"

#include "app/own_background.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Drawings kept at most.
constexpr qsizetype kKeptDrawings = 64;

} // namespace

DrawnTextLabel::DrawnTextLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    followBackground(*this);
}

void DrawnTextLabel::showText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    drawAhead();
}

const QPixmap* DrawnTextLabel::drawing() const
{
    const auto drawn = m_drawn.constFind(drawingKey());
    return drawn == m_drawn.constEnd() ? nullptr : &*drawn;
}

DrawnTextLabel::DrawingKey DrawnTextLabel::drawingKey() const
{
    return {text(), size(), devicePixelRatioF()};
}

void DrawnTextLabel::drawAhead()
{
    // A hidden label paints nothing, and is not drawn ahead either; nor is
    // one that has yet to paint: its first paint draws what it shows, and
    // the window's first frame waits for no drawing of its own.
    if (!m_painted || !isVisible() || drawing() != nullptr)
        return;
    if (m_drawn.size() >= kKeptDrawings)
        m_drawn.clear();
    // Drawn here, outside any paint event, by the label's own painting.
    const qreal ratio = devicePixelRatioF();
    QPixmap drawn(size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    m_drawing = true;
    render(&drawn, QPoint(), QRegion(), RenderFlags(DrawWindowBackground));
    m_drawing = false;
    m_drawn.insert(drawingKey(), drawn);
}

void DrawnTextLabel::paintEvent(QPaintEvent* event)
{
    m_painted = true;
    followBackground(*this);
    const QPixmap* drawn = drawing();
    if (m_drawing || drawn == nullptr) {
        {
            QPainter painter(this);
            fillOwnBackground(*this, painter, event->region());
        }
        QLabel::paintEvent(event);
        return;
    }
    QPainter(this).drawPixmap(0, 0, *drawn);
}

void DrawnTextLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        lookChanged();
        m_drawn.clear();
        break;
    case QEvent::PaletteChange:
        followBackground(*this);
        m_drawn.clear();
        break;
    case QEvent::EnabledChange:
    case QEvent::ActivationChange: // the palette's colour group may change
        m_drawn.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void DrawnTextLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A label that grows and shrinks with its texts keeps each drawn at each
    // size it had.
    drawAhead();
}
