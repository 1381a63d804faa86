// SPDX-License-Identifier: MIT
#pragma once

#include "editor/palette_editor.h"

#include <QObject>
#include <Qt>
#include <optional>

class ImageView;

// The keys of the focused palette grid. They act through the same presses
// and releases the pointer makes, at the centre of a cell, so that what they
// write is what the pointer writes there:
// - the arrows move the selection one entry (wrapping at the row ends),
//   Home/End to the row's first and last entry, PgUp/PgDn to the same entry
//   one palette up or down; with Shift they extend the selection from the
//   anchor as a Shift press does;
// - Space is a press and release on the key cell in Color Edit; in Copy
//   Single and Copy Row the first Space presses on the source, the arrows
//   then move only the target (framed on the grid), and the second Space
//   releases there; Esc releases off the cells, copying nothing;
// - Enter asks for the selected colour by number.
class GridKeys : public QObject
{
    Q_OBJECT
public:
    GridKeys(ImageView* grid, const huevane::PaletteEditor& palette);

    // The cell the keys are on: the anchor, or the target of a held copy.
    int keyCell() const;
    bool holdsCopy() const { return m_target.has_value(); }
    // Whether entry index is selected.
    bool selects(int index) const { return m_palette.selection().test(size_t(index)); }
    // A pointer press on the grid: a copy begun by key is given up.
    void pointerPressed();

Q_SIGNALS:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // An arrow moved the selection to index, as a press there selects.
    void selected(int index);
    void colourAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // The cell a movement key leads to from cell, or nothing for another key.
    static std::optional<int> moved(int cell, int key);
    void moveTo(int cell, Qt::KeyboardModifiers modifiers);
    void space();
    void showTarget();

    ImageView* m_grid;
    const huevane::PaletteEditor& m_palette;
    // The Shift movement's end: the range runs from the anchor to it.
    std::optional<int> m_rangeEnd;
    // The keys' own Shift press is changing the selection.
    bool m_extending = false;
    // While a copy begun with Space is held, the cell it will copy to.
    std::optional<int> m_target;
    // The cell last announced to a screen reader since the grid took the
    // focus or the last key came.
    std::optional<int> m_announced;
};
