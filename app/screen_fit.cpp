#include "app/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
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
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // Not again when the window comes back from being minimized. Qt
            // places a window shown for the first time after its show event.
            if (!event->spontaneous())
                QMetaObject::invokeMethod(this, &ScreenFit::fit, Qt::QueuedConnection);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_fittedMargins && *m_fittedMargins != frameMargins())
                fit();
            break;
        default:
            break;
        }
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
