// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPoint>

class ImageView;

// What a screen reader finds on the colour picker (Image3): a colour chooser
// whose value is the colour under the keys' cross-hair ("#D89870"), with one
// child, the cross-hair, named by its place in the picture and that colour
// and placed on the screen where it is drawn. A 2-D place has no one number for a value
// interface, so the picker offers actions instead: moving the cross-hair one
// pixel left, right, up or down picks as the arrow keys do.
class PickerAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(PickerAccessible)
public:
    explicit PickerAccessible(ImageView* picker);
    ~PickerAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;

    // The cross-hair's place in the picture, and its name ("cross-hair at
    // 97, 96, #D89870").
    QPoint crossHair() const;
    QString crossHairName() const;
    // The cross-hair's square on the screen.
    QRect crossHairRect() const;

private:
    mutable QAccessible::Id m_crossHair = 0;
};
