// SPDX-License-Identifier: MIT
#include "app/value_label.h"

#include "app/announcements.h"

#include <QAccessible>
#include <algorithm>

ValueLabel::ValueLabel(int right, int top, int height, int maxValue, QWidget* parent)
    : DrawnTextLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for every value, its right edge at right, and of a fixed
    // size: a new text repaints the label alone, without a layout pass.
    int width = 0;
    for (int value = 0; value <= maxValue; ++value) {
        setText(QString::number(value));
        width = std::max(width, sizeHint().width());
    }
    setText(QStringLiteral("0"));
    setGeometry(right - width, top, width, height);
    setFixedSize(width, height);
}

void ValueLabel::showValue(int value)
{
    const QString text = QString::number(value);
    if (text == this->text())
        return;
    showText(text);
    if (announcementsHeard()) {
        QAccessibleValueChangeEvent changed(this, value);
        announce(changed);
    }
}
