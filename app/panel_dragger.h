#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves the floating panels by their title labels. One drag state serves the
// whole window: a press on a title (any button) raises its panel and starts a
// drag of that panel; moves that the same title reports move the panel by the
// pointer's travel, Left first and then Top, so that the pressed point stays
// under the pointer; a release ends the drag. Moves reported by any other
// title, or while no drag runs, change nothing, and nothing limits where a
// panel goes.
class PanelDragger : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Lets title drag panel. The title receives the pointer while a button is
    // held after a press on it (pointer capture), in its own coordinates, which
    // move with the panel.
    void attach(QWidget* title, QWidget* panel);

private:
    void press(QWidget* panel, QPoint at);
    void move(QWidget* panel, QPoint at);

    bool m_dragging = false;
    // The panel whose title was pressed last, and where.
    QWidget* m_panel = nullptr;
    QPoint m_start;
};
