// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QLabel;

// What a screen reader finds on a label that has a name of its own ("Red
// value", "Selected entry"): that name, and the text it shows as its value,
// which a plain label's interface hides behind the name. A label that shows a
// number (a slider's value) offers it as a value that can only be read.
class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // number: the label shows a whole number from 0 to maximum.
    LabelAccessible(QLabel* label, bool number, int maximum);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return m_maximum; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    bool m_number;
    int m_maximum;
};
