// SPDX-License-Identifier: MIT
#include "app/image_view.h"

#include "app/focus_band.h"

#include <QFocusEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ImageView::setPicture(const QImage* picture)
{
    setPicture(picture, {});
}

void ImageView::setPicture(const QImage* picture, std::function<const QImage&()> displayed)
{
    m_picture = picture;
    m_displayed = std::move(displayed);
    update();
}

void ImageView::paintEvent(QPaintEvent* event)
{
    const QImage* shown = m_displayed ? &m_displayed() : m_picture;
    QPainter painter(this);
    // On a high-density screen each picture pixel becomes a block of device
    // pixels of its own colour: nearest neighbour, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect covered = shown != nullptr ? QRect(QPoint(0, 0), shown->size()) : QRect();
    if (!covered.isEmpty())
        painter.drawImage(0, 0, *shown);
    if (!covered.contains(event->rect())) {
        for (const QRect& r : event->region() - covered)
            painter.fillRect(r, palette().brush(backgroundRole()));
    }
    if (m_keyFocus && hasFocus())
        paintFocus(painter);
}

void ImageView::setMark(QRect mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    if (m_keyFocus)
        update();
}

void ImageView::showKeyFocus()
{
    if (std::exchange(m_keyFocus, true))
        return;
    update();
}

void ImageView::paintFocus(QPainter& painter)
{
    // Black dashes on white, seen on any colour beneath.
    const auto outline = [&](const auto& draw) {
        painter.setPen(QPen(Qt::white, 1));
        draw();
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        draw();
    };
    paintFocusBand(painter, rect());
    if (m_mark.isEmpty())
        return;
    if (m_mark.width() == 1 && m_mark.height() == 1) {
        const QPoint c = m_mark.topLeft();
        outline([&] {
            painter.drawLine(c.x() - 6, c.y(), c.x() - 2, c.y());
            painter.drawLine(c.x() + 2, c.y(), c.x() + 6, c.y());
            painter.drawLine(c.x(), c.y() - 6, c.x(), c.y() - 2);
            painter.drawLine(c.x(), c.y() + 2, c.x(), c.y() + 6);
        });
        return;
    }
    // Within the mark's edge, which the picture may have framed itself (the
    // grid's selection), a black ring and a white one inside it.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(m_mark.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(m_mark.adjusted(2, 2, -3, -3));
}

void ImageView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_keyFocus = keyboardFocusReason(event->reason());
    update();
}

void ImageView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_keyFocus = false;
    update();
}
