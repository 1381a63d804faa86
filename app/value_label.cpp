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
    : DrawnTextLabel(parent), m_right(right), m_top(top), m_height(height), m_maxValue(maxValue)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
}

void ValueLabel::fit()
{
    // Of a fixed size: a new text repaints the label alone, without a layout
    // pass.
    const QString shown = text();
    const int width = widestValue(*this, m_maxValue);
    setText(shown);
    setGeometry(m_right - width, m_top, width, m_height);
    setFixedSize(width, m_height);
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
