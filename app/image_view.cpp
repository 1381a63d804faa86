#include "app/image_view.h"

#include <QImage>
#include <QPainter>

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageView::setPicture(const QImage* picture)
{
    m_picture = picture;
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (m_picture == nullptr || m_picture->isNull())
        return;
    QPainter painter(this);
    // On a high-density screen each picture pixel becomes a block of device
    // pixels of its own colour: nearest neighbour, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, *m_picture);
}
