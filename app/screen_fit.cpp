// SPDX-License-Identifier: MIT
#include "app/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

QRect g_testRoom;

// The start of a span of length that lies in [low, high): start, moved back
// as far as it crosses high, but never before low.
int fitSpan(int start, int length, int low, int high)
{
    return std::max(std::min(start, high - length), low);
}

} // namespace

QRect fitFrame(QRect frame, QRect room)
{
    const QSize size = frame.size().boundedTo(room.size());
    return {fitSpan(frame.x(), size.width(), room.x(), room.x() + room.width()),
            fitSpan(frame.y(), size.height(), room.y(), room.y() + room.height()), size.width(),
            size.height()};
}

ScreenFit::ScreenFit(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void ScreenFit::setRoomForTesting(const QRect& room)
{
    g_testRoom = room;
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Shown by the program, not back from being minimized: fit when the
        // window first appears. By then a window manager has framed it.
        if (watched == m_window && !event->spontaneous() && m_window->windowHandle() != nullptr) {
            m_window->windowHandle()->installEventFilter(this);
            m_fitOnExpose = true;
        }
        break;
    case QEvent::Expose:
        if (m_fitOnExpose && m_window->windowHandle()->isExposed()) {
            m_fitOnExpose = false;
            fit();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_window && m_fittedMargins && *m_fittedMargins != frameMargins())
            fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QMargins ScreenFit::frameMargins() const
{
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void ScreenFit::fit()
{
    const QMargins margins = frameMargins();
    m_fittedMargins = margins;
    const QRect room = g_testRoom.isNull() ? m_window->screen()->availableGeometry() : g_testRoom;
    const QRect frame = m_window->frameGeometry();
    const QRect fitted = fitFrame(frame, room);
    if (fitted.size() != frame.size())
        m_window->resize(fitted.size().shrunkBy(margins));
    // A top-level window's position is its frame's.
    if (fitted.topLeft() != frame.topLeft())
        m_window->move(fitted.topLeft());
}
