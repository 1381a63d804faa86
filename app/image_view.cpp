// SPDX-License-Identifier: MIT
#include "app/image_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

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
    if (covered.contains(event->rect()))
        return;
    for (const QRect& r : event->region() - covered)
        painter.fillRect(r, palette().brush(backgroundRole()));
}
