// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QRgb>

class ImageView;

// A colour as a screen reader hears it and the grid's cells name it:
// "#D89870" (red, green, blue in upper-case hex).
QString colourCode(QRgb colour);

// What a screen reader finds on one of the window's pictures (the sheet, the
// demo, the zoom, the selected colour's swatch): a graphic, named by the
// picture's accessible name and described by its tooltip. The swatch (Image4)
// gives the colour it shows as its value.
class PictureAccessible : public QAccessibleWidget
{
public:
    PictureAccessible(ImageView* picture, bool showsColour);

    QString text(QAccessible::Text t) const override;

private:
    bool m_showsColour;
};
