// SPDX-License-Identifier: MIT
#include "app/value_label.h"

#include "app/announcements.h"

#include <QAccessible>
#include <QHash>
#include <algorithm>

namespace {

// The width of the widest of the texts "0" to maxValue in label, measured
// once for all the labels of one font on one kind of screen.
int widestValue(QLabel& label, int maxValue)
{
    static QHash<QString, int> widths;
    const QString key = QStringLiteral("%1 %2 %3 ")
                            .arg(maxValue)
                            .arg(label.logicalDpiY())
                            .arg(label.devicePixelRatioF()) +
                        label.font().key();
    if (const auto known = widths.constFind(key); known != widths.constEnd())
        return *known;
    int width = 0;
    for (int value = 0; value <= maxValue; ++value) {
        label.setText(QString::number(value));
        width = std::max(width, label.sizeHint().width());
    }
    widths.insert(key, width);
    return width;
}

} // namespace

ValueLabel::ValueLabel(int right, int top, int height, int maxValue, QWidget* parent)
    : DrawnTextLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for every value, its right edge at right, and of a fixed
    // size: a new text repaints the label alone, without a layout pass.
    const int width = widestValue(*this, maxValue);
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
