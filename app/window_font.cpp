// SPDX-License-Identifier: MIT
#include "app/window_font.h"

QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size, unlike a point size, does not depend on the screen's DPI.
    font.setPixelSize(9);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}
