// SPDX-License-Identifier: MIT
#include "app/grid_keys.h"

#include "app/announcements.h"
#include "app/image_view.h"
#include "editor/sheet_view.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {

// Turns keys on the palette grid into the signals a pointer would cause. The event filter hands
// key presses to handleKey(), which acts at keyCell(); movement and Space end by framing the new
// cell through showTarget(). Where the keys are depends on a held copy's target, then the end of a
// Shift range, then the editor's selected entry. The selection itself is changed by whoever
// receives the signals, and the editor's selectionChanged comes back here to refresh the frame.
constexpr int kCell = huevane::SheetView::kCellSize;
constexpr int kSide = 16;
constexpr int kCells = kSide * kSide;

int centreX(int cell)
{
    return (cell % kSide) * kCell + kCell / 2;
}

int centreY(int cell)
{
    return (cell / kSide) * kCell + kCell / 2;
}

} // namespace

GridKeys::GridKeys(ImageView* grid, const huevane::PaletteEditor& palette)
    : QObject(grid), m_grid(grid), m_palette(palette)
{
    grid->installEventFilter(this);
    // Another change of the selection puts the keys back on the anchor.
    connect(&palette, &huevane::PaletteEditor::selectionChanged, this, [this] {
        // The keys' own Shift press can change the selection while its signal is being handled;
        // m_extending keeps that from wiping the range end just set.
        if (!m_extending)
            m_rangeEnd.reset();
        showTarget();
    });
}

int GridKeys::keyCell() const
{
    if (m_target)
        return *m_target;
    return m_rangeEnd.value_or(m_palette.selectedIndex());
}

void GridKeys::pointerPressed()
{
    m_target.reset();
    m_rangeEnd.reset();
    showTarget();
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Esc gives up a held copy before the window's own Esc (leave the
    // anchor alone selected) takes it.
    if (watched == m_grid && event->type() == QEvent::ShortcutOverride && m_target &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Accepting a ShortcutOverride makes Qt send the key as an ordinary press instead of
        // running the shortcut, and handleKey() then ends the copy.
        event->accept();
        return true;
    }
    if (watched == m_grid && event->type() == QEvent::FocusIn)
        m_announced.reset();
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // Each key is heard once, also where it leaves the keys on their cell.
        m_announced.reset();
        const auto* key = static_cast<QKeyEvent*>(event);
        m_grid->showKeyFocus();
        return handleKey(key->key(), key->modifiers() & ~Qt::KeypadModifier);
    }
    return QObject::eventFilter(watched, event);
}

bool GridKeys::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (const std::optional<int> cell = moved(keyCell(), key)) {
        moveTo(*cell, modifiers);
        return true;
    }
    switch (key) {
    case Qt::Key_Space:
        space();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT colourAsked();
        return true;
    case Qt::Key_Escape:
        if (!m_target)
            return false;
        m_target.reset();
        Q_EMIT released(Qt::LeftButton, Qt::NoModifier, -1, -1);
        showTarget();
        return true;
    default:
        return false;
    }
}

// Adding kCells before the remainder keeps it from going negative: Left from 0 gives 255 % 256 =
// 255, Up from 3 gives 243. The page keys stop at the edges instead, returning the same cell so
// that the key still counts as handled.
std::optional<int> GridKeys::moved(int cell, int key)
{
    const int row = cell / kSide;
    switch (key) {
    case Qt::Key_Left:
        return (cell + kCells - 1) % kCells;
    case Qt::Key_Right:
        return (cell + 1) % kCells;
    case Qt::Key_Up:
        return (cell + kCells - kSide) % kCells;
    case Qt::Key_Down:
        return (cell + kSide) % kCells;
    case Qt::Key_Home:
        return row * kSide;
    case Qt::Key_End:
        return row * kSide + kSide - 1;
    case Qt::Key_PageUp:
        return row > 0 ? cell - kSide : cell;
    case Qt::Key_PageDown:
        return row < kSide - 1 ? cell + kSide : cell;
    default:
        return std::nullopt;
    }
}

void GridKeys::moveTo(int cell, Qt::KeyboardModifiers modifiers)
{
    // A held copy comes first: Shift is ignored and the selection stays, as only the target moves.
    if (m_target) {
        m_target = cell;
    } else if (modifiers & Qt::ShiftModifier) {
        m_extending = true;
        m_rangeEnd = cell;
        Q_EMIT pressed(Qt::LeftButton, Qt::ShiftModifier, centreX(cell), centreY(cell));
        Q_EMIT released(Qt::LeftButton, Qt::ShiftModifier, centreX(cell), centreY(cell));
        m_extending = false;
    } else {
        m_rangeEnd.reset();
        Q_EMIT selected(cell);
    }
    showTarget();
}

void GridKeys::space()
{
    // Read before the resets below, which would move keyCell() back to the selected entry.
    const int cell = keyCell();
    m_rangeEnd.reset();
    if (m_target) {
        m_target.reset();
        Q_EMIT released(Qt::LeftButton, Qt::NoModifier, centreX(cell), centreY(cell));
    } else {
        Q_EMIT pressed(Qt::LeftButton, Qt::NoModifier, centreX(cell), centreY(cell));
        // Other modes leave the press held with the target on the source, so a second Space
        // without a move releases on the same cell.
        if (m_palette.mode() == huevane::EditMode::ColorEdit)
            Q_EMIT released(Qt::LeftButton, Qt::NoModifier, centreX(cell), centreY(cell));
        else
            m_target = cell;
    }
    showTarget();
}

void GridKeys::showTarget()
{
    const int cell = keyCell();
    // A screen reader hears the cell the keys are on.
    if (m_grid->hasFocus() && m_announced != cell && announcementsHeard()) {
        m_announced = cell;
        QAccessibleEvent focus(m_grid, QAccessible::Focus);
        // The child number is the cell index, the order in which GridAccessible hands out its
        // cells.
        focus.setChild(cell);
        announce(focus);
    }
    m_grid->setMark(QRect((cell % kSide) * kCell, (cell / kSide) * kCell, kCell + 1, kCell + 1));
}
