// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>

// The number beside a slider: a right-aligned label of a fixed size that
// shows one of a few texts ("0" to "31"). showValue() has each text drawn
// once, by the label's own painting, into a pixmap kept for it; paints of a
// text copy its pixmap instead of laying the text out again. A change of
// palette, font, style, size or the window's activation draws them anew.
class ValueLabel : public QLabel
{
    Q_OBJECT
public:
    ValueLabel(int right, int top, int height, int maxValue, QWidget* parent);

    void showValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QHash<QString, QPixmap> m_drawn;
    bool m_drawing = false;
};
