// SPDX-License-Identifier: MIT
#pragma once

// Pointer events sent straight to a widget at a point of its own, with the
// left button. QTest's helpers move a point of (0, 0) to the widget's centre,
// and (0, 0) matters to the tests that use these.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

// A press, a move or a release at at, with held the buttons down during it.
inline void pointer(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget* w, QPoint at)
{
    pointer(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

// A move with the button held.
inline void drag(QWidget* w, QPoint at)
{
    pointer(w, QEvent::MouseMove, at, Qt::LeftButton);
}

// A move with no button held.
inline void hover(QWidget* w, QPoint at)
{
    pointer(w, QEvent::MouseMove, at, Qt::NoButton);
}

inline void release(QWidget* w, QPoint at)
{
    pointer(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// A press and its release at the same point, with modifiers held.
inline void click(QWidget* w, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    pointer(w, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    pointer(w, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

} // namespace testsupport
