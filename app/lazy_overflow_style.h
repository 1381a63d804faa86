// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The application's own style, unchanged but for one thing: the icon of a
// menu bar's or tool bar's overflow button and the save icon are read from
// their image files only when first drawn. Qt's menu bar asks for the first
// as it is made, the History panel for the second (the saved state's row),
// and reading either loads every image format plugin before the window's
// first paint, for a button that shows only when the menus do not fit and a
// panel hidden at start.
class LazyOverflowStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
