// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QAction;
class QWidget;

namespace huevane {
class SettingsFile;
}

// Where the window and its panels are: as a first start places them
// (Settings › "Reset layout" brings that back), and as the settings file
// keeps them from the last run: the window's position and size, used only
// where they fit a screen, and each panel's position and whether it is
// shown, with its Windows item's check mark.
class WindowLayout
{
public:
    struct Panel
    {
        QWidget* panel;
        QAction* item; // the Windows item that shows and hides it, or none
    };

    // Takes the layout as it is now as the first start's.
    WindowLayout(QWidget* window, QList<Panel> panels);

    void restore(const huevane::SettingsFile& settings);
    void store(huevane::SettingsFile& settings) const;
    void reset();

private:
    struct Place
    {
        QPoint position;
        bool shown;
    };
    void place(const Panel& panel, Place where);

    QWidget* m_window;
    QList<Panel> m_panels;
    QRect m_firstGeometry;
    QList<Place> m_firstPlaces;
};
