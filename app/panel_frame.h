// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;

// One of the window's floating panels: a raised frame in the button face
// colour with a title bar across its top, by which the panel is dragged. Each
// panel of the window derives from it and builds its own parts inside.
class PanelFrame : public QFrame
{
    Q_OBJECT
public:
    // A panel named name at geometry in parent, titled text in a title bar
    // named titleName, titleWidth wide.
    PanelFrame(QWidget* parent, const char* name, QRect geometry, const char* titleName,
               const QString& text, int titleWidth);

    QLabel* title() const { return m_title; }
    // Where the window's layout puts the panel at start-up.
    QPoint startPlace() const { return m_startPlace; }

private:
    QLabel* m_title;
    QPoint m_startPlace;
};
