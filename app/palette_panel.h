// SPDX-License-Identifier: MIT
#pragma once

#include "app/panel_frame.h"
#include "editor/palette_editor.h"

#include <QPoint>
#include <QRect>
#include <Qt>
#include <array>

class GridKeys;
class ImageView;
class QPushButton;
class TrackBarWidget;
class ValueLabel;

namespace huevane {
class SheetView;
}

// The Palette panel (Panel2): the palette grid (Image2), the mode buttons
// (Button1 "Color Edit", Button2 "Copy Single", Button4 "Copy Row"), "Null
// palette" (Button10), the red, green and blue sliders (TrackBar1..3) with
// their values (Label6..8), the selected colour's swatch (Image4) and the
// colour picker (Image3). It shows the colour editor's state and reports what
// the user does with its parts; pointer positions are in the part's own
// coordinates.
class PalettePanel : public PanelFrame
{
    Q_OBJECT
public:
    PalettePanel(QWidget* parent, const huevane::SheetView& view,
                 const huevane::PaletteEditor& palette);

    // Measures the texts whose widths place the panel's parts: once the
    // window's fonts have loaded.
    void fitTexts();

    // The position the user moved channel's slider to.
    int position(huevane::Channel channel) const;

    // Paints the grid again where it changed.
    void showGrid();
    // The swatch, the sliders, their values and their tooltips.
    void showColor();
    // The button of mode in bold, the others not.
    void showMode(huevane::EditMode mode);

    // The tooltip of the grid at point (its own coordinates): over a cell the
    // entry and how many pixels hold it ("entry 35: 1,204 pixels"), else the
    // grid's own.
    QString gridTip(QPoint point) const;

    const huevane::SheetView& sheetView() const { return m_view; }

    // Gives the grid the keyboard focus (after an open).
    void focusGrid();
    // The first and the last part that Tab reaches in the panel.
    QWidget* firstFocus() const;
    QWidget* lastFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void gridPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void gridReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void pickerPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void pickerMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    void pickerReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void swatchDoubleClicked();
    // An arrow key on the grid moved the selection to entry index.
    void gridKeySelected(int index);
    // The user's work on a slider (see TrackBarWidget); position() tells
    // where it left the slider. Positions that showColor sets are not
    // reported.
    void sliderChanged(huevane::Channel channel);
    void sliderPressed(huevane::Channel channel);
    void sliderReleased(huevane::Channel channel);
    void colorEditClicked();
    void copySingleClicked();
    void copyRowClicked();
    void nullPaletteClicked();

private:
    void buildButtons();
    void buildSliders();
    void buildPictures();
    void showSliderTips();
    void orderFocus();
    void nameParts();

    const huevane::SheetView& m_view;
    const huevane::PaletteEditor& m_palette;
    ImageView* m_grid = nullptr;
    GridKeys* m_gridKeys = nullptr;
    ImageView* m_swatch = nullptr;
    ImageView* m_picker = nullptr;
    QPushButton* m_colorEdit = nullptr;
    QPushButton* m_copySingle = nullptr;
    QPushButton* m_copyRow = nullptr;
    QPushButton* m_nullPalette = nullptr;
    // Red, green and blue.
    std::array<TrackBarWidget*, 3> m_sliders{};
    std::array<ValueLabel*, 3> m_values{};
    // The tip of each slider at each position, made when first shown.
    std::array<std::array<QString, huevane::PaletteEditor::kMaxPosition + 1>, 3> m_sliderTips;
};
