/*
 * Draws the view's picture unscaled from the top left corner; Qt erases nothing beneath it, so it
 * must fill the widget.
 */
#include "app/zoom_image.h"

#include "editor/zoom_view.h"

#include <QPainter>

ZoomImage::ZoomImage(const huevane::ZoomView& zoom, QWidget* parent) : QWidget(parent), m_zoom(zoom)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

const QImage& ZoomImage::picture() const
{
    return m_zoom.picture();
}

void ZoomImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}
