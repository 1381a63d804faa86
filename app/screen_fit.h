// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

class QWidget;

// frame moved, and only where it is still larger than room also shrunk, so
// that all of it lies inside room. A frame that fits stays as it is; one that
// crosses an edge moves just far enough back, the left and top edges winning
// where room is too small.
QRect fitFrame(QRect frame, QRect room);

// Keeps a top-level window, frame included, on its screen as it appears: the
// window keeps the place and size it was given where they fit the available
// geometry of its screen (what panels and docks leave free), and otherwise
// moves, and only then shrinks, until all of it is inside. The fit is made
// when the window first appears, by which time a window manager has framed
// it, and again whenever the frame around the window changes; the user's own
// moves and resizes are left alone.
class ScreenFit : public QObject
{
    Q_OBJECT
public:
    explicit ScreenFit(QWidget* window);

    // For tests: the room every window is fitted into instead of its screen's
    // available geometry; a null rectangle gives the screen's back.
    static void setRoomForTesting(const QRect& room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    void fit();

    QWidget* m_window;
    // The frame the last fit counted with; none before the window appeared.
    std::optional<QMargins> m_fittedMargins;
    bool m_fitOnExpose = false;
};
