// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Moves the floating panels by their title labels. One drag state serves the
// whole window: a press on a title (any button) raises its panel and starts a
// drag of that panel; moves that the same title reports move the panel by the
// pointer's travel, Left first and then Top, so that the pressed point stays
// under the pointer; a release ends the drag. Moves reported by any other
// title, or while no drag runs, change nothing.
//
// No panel gets lost: the whole title label of every attached panel stays
// inside the panel's parent (the background panel). A drag stops at that edge,
// and when the parent shrinks, a panel grows or its title widens, the panel
// moves back just far enough. Where the parent is smaller than a title, the
// title's left and top edges stay inside. A panel that sizes itself to the
// room it has is given the chance first, when the parent changes size and when
// the panel is dropped: cut to its room, it need not move.
//
// Each panel keeps its home: the place it was attached at, dragged to, or
// moved to by anything else than the dragger itself. Pulled in by a smaller
// parent, it goes back towards its home as the parent grows again, as far as
// the room allows.
class PanelDragger : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Lets title drag panel, and keeps title inside panel's parent. The title
    // receives the pointer while a button is held after a press on it (pointer
    // capture), in its own coordinates, which move with the panel. fitToRoom,
    // if given, sizes the panel to the room it has in its parent.
    void attach(QWidget* title, QWidget* panel, std::function<void()> fitToRoom = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Attached
    {
        QWidget* title;
        QWidget* panel;
        std::function<void()> fitToRoom;
    };

    void press(QWidget* panel, QPoint at);
    void move(const Attached& attached, QPoint at);
    void release(const Attached& attached);
    // Where panel may go nearest to wanted: its title inside the parent.
    static QPoint keptInside(const Attached& attached, QPoint wanted);
    // Moves the panel to at, a place of the dragger's own choosing.
    void put(QWidget* panel, QPoint at);

    QList<Attached> m_attached;
    QHash<const QWidget*, QPoint> m_homes;
    // Where the dragger last put each panel: a move elsewhere came from
    // outside and makes a new home.
    QHash<const QWidget*, QPoint> m_put;
    bool m_dragging = false;
    // The panel whose title was pressed last, and where.
    QWidget* m_panel = nullptr;
    QPoint m_start;
};
