// SPDX-License-Identifier: MIT
#include "app/picture_accessible.h"

#include "app/image_view.h"

#include <QImage>

// Describes a picture to assistive tools as a graphic, whose value can be the colour it shows.
// text() answers only the value query itself, through colourCode(), which drops alpha; the other
// queries go to the base class.
QString colourCode(QRgb colour)
{
    return QString::asprintf("#%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour));
}

PictureAccessible::PictureAccessible(ImageView* picture, bool showsColour)
    : QAccessibleWidget(picture, QAccessible::Graphic), m_showsColour(showsColour)
{}

QString PictureAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Value || !m_showsColour)
        return QAccessibleWidget::text(t);
    const QImage* picture = static_cast<const ImageView*>(widget())->picture();
    if (picture == nullptr || picture->isNull())
        return QString();
    // One pixel stands for the whole picture: 5 by 4 gives (2, 2).
    return colourCode(picture->pixel(picture->width() / 2, picture->height() / 2));
}
