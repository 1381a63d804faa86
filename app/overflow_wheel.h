// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QAbstractScrollArea;

// The wheel over a scroll area scrolls the way its content overflows: where
// only the horizontal scroll bar has room to move, the ordinary wheel scrolls
// sideways, otherwise up and down; Shift and the wheel scroll the other way.
// A wheel turned sideways (a tilt, a touchpad) and the wheel with Ctrl or Alt
// keep their usual meaning.
class OverflowWheel : public QObject
{
    Q_OBJECT
public:
    explicit OverflowWheel(QAbstractScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractScrollArea* m_area;
    // What a fine wheel has turned short of a whole pixel, in eighths of a
    // degree times pixels.
    int m_rest = 0;
};
