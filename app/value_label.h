// SPDX-License-Identifier: MIT
#pragma once

#include "app/drawn_text_label.h"

// The number beside a slider: a right-aligned label of a fixed size that
// shows one of a few texts ("0" to "31"), each drawn once and then copied
// (DrawnTextLabel). Its fixed size keeps a new text from asking for a layout
// pass.
class ValueLabel : public DrawnTextLabel
{
    Q_OBJECT
public:
    // Shows "0". The label takes its place, right edge at right, once fit()
    // has measured its texts: the window is built while the fonts still load.
    ValueLabel(int right, int top, int height, int maxValue, QWidget* parent);

    // Wide enough for every value, its right edge at the given right.
    void fit();

    // Shows value, and announces it where announcements are heard.
    void showValue(int value);

private:
    int m_right;
    int m_top;
    int m_height;
    int m_maxValue;
};
