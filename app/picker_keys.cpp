// SPDX-License-Identifier: MIT
#include "app/picker_keys.h"

#include "app/announcements.h"
#include "app/image_view.h"
#include "app/picture_accessible.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

// Lets the arrow keys drive the picker as a left-button drag would. The event filter turns a key
// into an offset through step(), moves m_point within the picker, has show() mark and announce the
// new place, and then signals. m_held links the signals: it is set by the first press and cleared
// by the release or by loss of focus, so each pressed() gets at most one released().
PickerKeys::PickerKeys(ImageView* picker)
    : QObject(picker), m_picker(picker), m_point(picker->width() / 2, picker->height() / 2)
{
    picker->installEventFilter(this);
    show();
}

// Any key but an arrow gives the null point, by which eventFilter() knows to leave the event to
// the picker.
QPoint PickerKeys::step(int key, bool far)
{
    const int n = far ? 8 : 1;
    switch (key) {
    case Qt::Key_Left:
        return {-n, 0};
    case Qt::Key_Right:
        return {n, 0};
    case Qt::Key_Up:
        return {0, -n};
    case Qt::Key_Down:
        return {0, n};
    default:
        return {};
    }
}

bool PickerKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Once focus is gone the key's release goes elsewhere, so the drag ends here. Clearing m_held
    // keeps a late release from ending it twice.
    if (watched == m_picker && type == QEvent::FocusOut && std::exchange(m_held, false))
        Q_EMIT released(Qt::LeftButton, Qt::NoModifier, m_point.x(), m_point.y());
    if (watched != m_picker || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QPoint delta = step(key->key(), key->modifiers() & Qt::ControlModifier);
    if (delta.isNull())
        return false;
    m_picker->showKeyFocus();
    if (type == QEvent::KeyRelease) {
        // Some platforms send a release before each repeated press; counting those would cut one
        // held arrow into many drags.
        if (!key->isAutoRepeat() && std::exchange(m_held, false))
            Q_EMIT released(Qt::LeftButton, Qt::NoModifier, m_point.x(), m_point.y());
        return true;
    }
    // At x = 3, Ctrl+Left gives -5 and is clamped to 0. A key pressed at the edge still signals,
    // with the point unchanged.
    m_point.setX(std::clamp(m_point.x() + delta.x(), 0, m_picker->width() - 1));
    m_point.setY(std::clamp(m_point.y() + delta.y(), 0, m_picker->height() - 1));
    show();
    if (std::exchange(m_held, true))
        Q_EMIT moved(Qt::NoModifier, m_point.x(), m_point.y());
    else
        Q_EMIT pressed(Qt::LeftButton, Qt::NoModifier, m_point.x(), m_point.y());
    return true;
}

void PickerKeys::show()
{
    m_picker->setMark(QRect(m_point, QSize(1, 1)));
    // A screen reader hears the colour under the cross-hair, and where it is.
    const QImage* picture = m_picker->picture();
    // The point is kept inside the picker, not the picture, so it is checked against the picture
    // before a pixel is read.
    if (!m_picker->hasFocus() || !announcementsHeard() || picture == nullptr ||
        !picture->valid(m_point))
        return;
    QAccessibleValueChangeEvent value(m_picker, colourCode(picture->pixel(m_point)));
    announce(value);
    QAccessibleEvent place(m_picker, QAccessible::NameChanged);
    place.setChild(0);
    announce(place);
}
