#pragma once

#include <QString>
#include <vector>

class QWidget;

// Moves the floating panels by their title labels. One drag state serves the
// whole window: a press on a title raises its panel and starts a drag of that
// panel; moves reported by that same title move it so that the pressed point
// stays under the pointer; a release ends the drag. Moves reported by any
// other title, or while no drag runs, change nothing. Nothing limits where a
// panel goes.
class PanelDragger
{
public:
    // Registers panel under its identifier ("spritesheet", "palette", ...).
    void addPanel(const QString& identifier, QWidget* panel);

    // x, y: the pointer in the coordinates of the title label, which moves
    // with its panel; they may lie outside the label, negative included.
    void press(const QString& identifier, int x, int y);
    void move(const QString& identifier, int x, int y);
    void release();

    bool Dragging() const { return m_Dragging; }
    const QString& DragPanel() const { return m_DragPanel; }
    int DragStartX() const { return m_DragStartX; }
    int DragStartY() const { return m_DragStartY; }

private:
    QWidget* panelOf(const QString& identifier) const;

    struct Entry
    {
        QString identifier;
        QWidget* panel;
    };
    std::vector<Entry> m_panels;
    bool m_Dragging = false;
    QString m_DragPanel;
    int m_DragStartX = 0;
    int m_DragStartY = 0;
};
