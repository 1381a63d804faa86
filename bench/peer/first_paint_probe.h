// SPDX-License-Identifier: MIT
#pragma once

// Ends the program as soon as its first window has painted once: what a
// measurement of launch to first paint times from outside (bench/peer),
// the same for the window and for the label program beside it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && qobject_cast<QWidget*>(watched)) {
            m_seen = true;
            // Once this paint and the others of the same pass are done.
            QTimer::singleShot(0, [] {
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};
