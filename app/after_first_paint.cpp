// SPDX-License-Identifier: MIT
#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> work)
    : QObject(window), m_window(window), m_work(std::move(work))
{
    // A window's paint may reach only its children, so every paint is seen
    // until one of this window's comes.
    QCoreApplication::instance()->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // Once this paint and the others of its pass are over, and after what
    // was already waiting in the event loop by then.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_work();
            deleteLater();
        });
    });
    return false;
}
