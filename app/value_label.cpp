// SPDX-License-Identifier: MIT
#include "app/value_label.h"

#include "app/announcements.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <algorithm>

ValueLabel::ValueLabel(int right, int top, int height, int maxValue, QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for every value, its right edge at right, and of a fixed
    // size: a new text repaints the label alone, without a layout pass. Its
    // own background keeps the panel beneath from repainting with it.
    int width = 0;
    for (int value = 0; value <= maxValue; ++value) {
        setText(QString::number(value));
        width = std::max(width, sizeHint().width());
    }
    setText(QStringLiteral("0"));
    setGeometry(right - width, top, width, height);
    setFixedSize(width, height);
    setAutoFillBackground(true);
}

void ValueLabel::showValue(int value)
{
    const QString text = QString::number(value);
    if (text == this->text())
        return;
    setText(text);
    if (announcementsHeard()) {
        QAccessibleValueChangeEvent changed(this, value);
        announce(changed);
    }
    // A hidden label paints nothing, and is not drawn ahead either.
    if (!isVisible() || m_drawn.contains(text))
        return;
    // Drawn here, outside any paint event, by the label's own painting.
    const qreal ratio = devicePixelRatioF();
    QPixmap drawn(size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    m_drawing = true;
    render(&drawn, QPoint(), QRegion(), RenderFlags(DrawWindowBackground));
    m_drawing = false;
    m_drawn.insert(text, drawn);
}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    const auto drawn = m_drawn.constFind(text());
    if (m_drawing || drawn == m_drawn.constEnd()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter(this).drawPixmap(0, 0, *drawn);
}

void ValueLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange: // the palette's colour group may change
        m_drawn.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void ValueLabel::resizeEvent(QResizeEvent* event)
{
    m_drawn.clear();
    QLabel::resizeEvent(event);
}
