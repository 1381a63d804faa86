// SPDX-License-Identifier: MIT
#include "app/grid_accessible.h"

#include "app/grid_keys.h"
#include "app/image_view.h"
#include "app/palette_panel.h"
#include "editor/model_text.h"
#include "editor/sheet_view.h"
#include "editor/translated_message.h"

#include <QWidget>

namespace {

// Presents the palette grid, a single widget, to assistive technology as a table of 256 cells.
// GridAccessible makes the cells on the first valid request and holds them by the ids Qt gave
// them; a cell keeps its index and passes questions about its name, place and state back to the
// grid. Those answers are worked out afresh from the sheet view, the widget and its GridKeys, so
// no cell has to be updated when the palette changes.
constexpr int kCell = huevane::SheetView::kCellSize;
constexpr int kSide = 16;

// One cell of the grid: no object of its own, it asks the grid.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(const GridAccessible* grid, int index) : m_grid(grid), m_index(index) {}

    bool isValid() const override { return m_grid->isValid(); }
    // Without an object Qt cannot look the cell up by one, which is why child() registers each
    // cell for an id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid->window(); }
    QAccessibleInterface* parent() const override { return const_cast<GridAccessible*>(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_grid->cellName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_grid->cellRect(m_index); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override { return m_grid->cellState(m_index); }

private:
    const GridAccessible* m_grid;
    int m_index;
};

} // namespace

GridAccessible::GridAccessible(ImageView* grid, const huevane::SheetView& view)
    : QAccessibleWidget(grid, QAccessible::Table), m_view(view)
{}

GridAccessible::~GridAccessible()
{
    // The cells point back to this grid, so they must not outlive it; Qt owns them once
    // registered, and deleting by id drops the id too.
    for (QAccessible::Id id : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

int GridAccessible::childCount() const
{
    return kSide * kSide;
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The cells are registered in index order in one go, so that a position in m_cells is the cell
    // index and later calls return the same interfaces.
    if (m_cells.empty()) {
        for (int i = 0; i < childCount(); ++i)
            m_cells.push_back(
                QAccessible::registerAccessibleInterface(new CellAccessible(this, i)));
    }
    return QAccessible::accessibleInterface(m_cells[size_t(index)]);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (QAccessible::accessibleInterface(m_cells[i]) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    // Negatives are refused before dividing: division rounds towards zero and would put a point
    // just left of the grid in column 0.
    if (local.x() < 0 || local.y() < 0 || local.x() >= kSide * kCell || local.y() >= kSide * kCell)
        return nullptr;
    return child((local.y() / kCell) * kSide + local.x() / kCell);
}

QString GridAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return tr("Colour table, 16 palettes of 16 colours");
    case QAccessible::Description:
        return widget()->toolTip();
    default:
        return QAccessibleWidget::text(t);
    }
}

QString GridAccessible::cellName(int index) const
{
    // Index 35 is entry 35 % 16 = 3 of palette 35 / 16 = 2; its colour is read from the middle of
    // that cell in the drawn picture.
    const QRgb colour = m_view.gridPicture().pixel((index % kSide) * kCell + kCell / 2,
                                                   (index / kSide) * kCell + kCell / 2);
    const qint64 pixels = m_view.entryPixels(index);
    return tr("palette %1, entry %2, #%3, %4 %5")
        .arg(index / kSide)
        .arg(index % kSide)
        .arg(QString::asprintf("%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour)),
             huevane::translatedCount(pixels), pixels == 1 ? tr("pixel") : tr("pixels"));
}

QRect GridAccessible::cellRect(int index) const
{
    const QPoint origin = widget()->mapToGlobal(QPoint(0, 0));
    return QRect(origin.x() + (index % kSide) * kCell, origin.y() + (index / kSide) * kCell, kCell,
                 kCell);
}

QAccessible::State GridAccessible::cellState(int index) const
{
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    // GridKeys makes itself a direct child of the grid; without one the cell is reported as
    // neither selected nor focused.
    if (const auto* keys =
            widget()->findChild<const GridKeys*>(QString(), Qt::FindDirectChildrenOnly)) {
        s.selected = keys->selects(index);
        s.focused = widget()->hasFocus() && keys->keyCell() == index;
    }
    return s;
}

QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object)
{
    auto* grid = qobject_cast<ImageView*>(object);
    // Qt may ask again with the name of a base class, so the exact name is checked as well as the
    // type.
    if (grid == nullptr || className != QLatin1String("ImageView") ||
        grid->objectName() != QLatin1String("Image2"))
        return nullptr;
    const auto* panel = qobject_cast<const PalettePanel*>(grid->parentWidget());
    return panel != nullptr ? new GridAccessible(grid, panel->sheetView()) : nullptr;
}
