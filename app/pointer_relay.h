// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <Qt>

class QWidget;

// Reports a widget's pointer press, move and release in the widget's own
// coordinates. After a press Qt keeps sending moves and the release to the
// pressed widget wherever the pointer goes (pointer capture), so coordinates
// may lie outside the widget, negative included. Moves are reported with or
// without a button held.
class PointerRelay : public QObject
{
    Q_OBJECT
public:
    explicit PointerRelay(QWidget* target);

Q_SIGNALS:
    void down(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void move(Qt::KeyboardModifiers modifiers, int x, int y);
    void up(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The second press of a double-click, reported after its down().
    void doubleClick(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
