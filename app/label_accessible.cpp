// SPDX-License-Identifier: MIT
#include "app/label_accessible.h"

#include <QLabel>

// Answers a screen reader by reading the label's text at each question, so no copy has to be kept
// in step. What the label has no special answer for falls back to QAccessibleWidget.
LabelAccessible::LabelAccessible(QLabel* label, bool number, int maximum)
    : QAccessibleWidget(label, QAccessible::StaticText), m_number(number), m_maximum(maximum)
{}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only a number label offers the value interface. The cast moves the pointer to that base,
    // which a bare this would miss.
    if (type == QAccessible::ValueInterface && m_number)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant LabelAccessible::currentValue() const
{
    // Text that is no whole number, an empty label's too, gives 0.
    return static_cast<const QLabel*>(widget())->text().toInt();
}
