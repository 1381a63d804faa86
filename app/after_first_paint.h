// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a piece of work once a window has painted for the first time: what
// the first frame does not show need not keep it waiting. The work runs
// right after that paint pass, from the event loop; it is deleted with the
// window if the window never paints.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget* window, std::function<void()> work);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_work;
};
