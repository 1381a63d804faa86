// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// The magnification keys of a panel: Ctrl and the wheel over the panel, and
// "+" (or "=") and "-" typed while the pointer is over it, in its window.
// Reports whole steps, up (positive) or down.
class ZoomControls : public QObject
{
    Q_OBJECT
public:
    // Watches the application's events for those on panel and its parts.
    explicit ZoomControls(QWidget* panel);

Q_SIGNALS:
    void zoom(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_panel;
    // What a fine wheel has turned short of a whole step.
    int m_wheelRest = 0;
};
