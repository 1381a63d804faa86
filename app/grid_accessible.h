// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <vector>

class ImageView;

namespace huevane {
class SheetView;
}

// What a screen reader finds on the palette grid: a table of 16 palettes
// (rows) of 16 colours, each cell named by its palette, entry, colour code
// and pixel count ("palette 2, entry 3, #D89870, 1,204 pixels"). The cells
// are made once and live as long as the grid's own interface.
class GridAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(GridAccessible)

public:
    GridAccessible(ImageView* grid, const huevane::SheetView& view);
    ~GridAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // The name of cell index as a screen reader reads it.
    QString cellName(int index) const;
    // The cell's place on the screen.
    QRect cellRect(int index) const;
    // Selected when its entry is, focused when the focused grid's keys are
    // on it.
    QAccessible::State cellState(int index) const;

private:
    const huevane::SheetView& m_view;
    mutable std::vector<QAccessible::Id> m_cells;
};

// Makes the interface of the Palette panel's grid (installed once with
// QAccessible::installFactory); nothing for any other object.
QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object);
