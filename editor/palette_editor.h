// SPDX-License-Identifier: MIT
#pragma once

#include "editor/palette_state.h"
#include "editor/picker_picture.h"
#include "model/palette/color_value.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <array>
#include <vector>

namespace huevane {

class SheetSession;

// What a release of the pointer over the grid does.
enum class EditMode {
    ColorEdit,  // previews the palette of the row under the pointer on the sheet
    CopySingle, // copies the selected entry to the entry under the pointer
    CopyRow,    // copies the selected entry's palette to the row under the pointer
};

// How a press on the grid changes the selection.
enum class SelectionKey {
    None,   // selects the entry under the pointer alone, and the release acts
    Range,  // Shift: every entry from the anchor to the one under the pointer
    Toggle, // Ctrl: adds the entry (which becomes the anchor) or removes it
};

// The channel sliders, on the 5-bit scale.
enum class Channel { Red, Green, Blue };

// The colour editor of the Palette panel: the selected entry and its frame on
// the grid, the preview swatch, the three slider positions, the colour picker,
// and the edit mode that acts when the pointer is released over the grid. It
// changes the document only through the session's edits.
//
// A colour shown sets the sliders one after the other, and every slider whose
// position changes writes the colour of all three positions into the selected
// entry at once: showing a colour can thus rewrite the selected entry in 5-bit
// precision.
//
// While no sheet is open the editor writes nothing: presses and releases on
// the grid are ignored, and the sliders and the picker only move the slider
// positions and the preview swatch.
//
// Each piece of the user's work is one step of the session's history: a press
// on the grid with its release (the write its selection makes included), a
// picker drag, a slider's work from press to release; keys and wheel turns on
// one slider and entry join the step before them. The editor keeps the
// selection and the slider positions that the history brings back.
class PaletteEditor : public QObject, public PaletteStateKeeper
{
    Q_OBJECT
public:
    // Slider positions run from 0 to 31 and stand for the channel values 0..248.
    static constexpr int kMaxPosition = 31;

    // Starts in Color Edit with entry 0 selected (no frame drawn yet), the
    // sliders at 0 and the preview white inside a black frame. After every
    // open of a sheet, entry 0 is selected.
    explicit PaletteEditor(SheetSession& session, QObject* parent = nullptr);
    ~PaletteEditor() override;

    const QImage& previewPicture() const { return m_preview; }
    const QImage& pickerPicture() const { return m_picker.image(); }
    int position(Channel channel) const { return m_positions[index(channel)]; }
    int selectedIndex() const { return m_selected; }
    EditMode mode() const { return m_mode; }

    // The grid, in its pixel coordinates: a press selects the entry under it
    // and a release acts by the mode; points off the cells select and copy
    // nothing. A press with a selection key changes the selection alone: it
    // writes nothing, and its release neither previews nor copies.
    void pressGrid(int x, int y, SelectionKey key = SelectionKey::None);
    void releaseGrid(int x, int y);

    // The selection: the anchor (selectedIndex(), whose colour the sliders
    // and the swatch show and edit) and the entries selected with it, each
    // framed on the grid. Removing the anchor makes the first entry left the
    // anchor; the last entry is never removed.
    const EntrySet& selection() const { return m_selection; }
    // The selected entries in table order.
    std::vector<int> selectedEntries() const;
    // Leaves the anchor alone selected (Esc).
    void selectAnchorOnly();
    // Makes index the selected entry: shows its colour and moves the frame.
    // What showing it writes is one step, "Round Colour", unless a press
    // holds a step open.
    void selectEntry(int index);
    // Selects the entry that colours pixel (x, y) of the sheet (y from the
    // top), as a press on its grid cell would; nothing is previewed or
    // copied, whatever the mode, and what the selection writes is a step of
    // its own. A point off the sheet selects nothing.
    void pickFromSheet(QPoint pixel);
    // The selected entry's colour (the sliders' colour while no sheet is open).
    ColorValue selectedColor() const;
    // The palette row of the selected entry.
    int selectedRow() const;
    // Shows colour in the preview and on the sliders. A slider whose position
    // changes writes the selected entry before the next is set; the writes
    // are one step, "Set Colour".
    void showColor(ColorValue colour);

    // The user's work on a slider left it at position: writes the slider
    // colour into the selected entry, whether the position moved or not.
    void setChannel(Channel channel, int position);
    // A press on a slider and its release: the work between is one step.
    void pressSlider(Channel channel);
    void releaseSlider(Channel channel);

    // A colour given by number: the sliders go to its 5-bit values and their
    // colour is written into the selected entry once, as a slider would write
    // it; one step, "Enter Colour".
    void enterColor(ColorValue colour);

    // Writes colours into the selected entry's palette row, one step
    // ("Import Palette"); the sliders and the preview then show the selected
    // entry as it is.
    void importPalette(const QList<ColorValue>& colours);

    // The picker, in its pixel coordinates: a press and every move until the
    // release show the colour under the pointer.
    void pressPicker(int x, int y);
    void movePicker(int x, int y);
    void releasePicker(int x, int y);

    void setMode(EditMode mode);

    PaletteState paletteState() const override;
    // Shows state without writing anything: the frames move, the sliders
    // and the swatch follow.
    void restorePaletteState(const PaletteState& state) override;
    // The sliders and the swatch show the anchor as an edit left it.
    void followEdit() override;

Q_SIGNALS:
    // Another entry is selected.
    void selectionChanged(int index);
    // The preview swatch or a slider position changed.
    void colorChanged();
    void modeChanged(EditMode mode);

private:
    // The press that is held, if any: its work up to the release is one step.
    enum class Gesture { None, Grid, Picker, Red, Green, Blue };

    static size_t index(Channel channel) { return size_t(channel); }
    static Gesture sliderGesture(Channel channel);
    // Ends the held press's step, then begins one for gesture, working on
    // what mergeKey names.
    void beginGesture(Gesture gesture, int mergeKey = 0);
    void endGesture();
    // The writes of showing a colour are named step in the history.
    void showColorAs(ColorValue colour, const QString& step);
    // The program sets a slider: the write runs only on a new position.
    void showPosition(Channel channel, int position, const QString& step);
    void moveSlider(Channel channel, int position, const QString& step);
    ColorValue sliderColor() const;
    // Writes the slider colour into the selected entry of the document.
    void writeSliderColor(const QString& step);
    // Sets the three positions to colour's 5-bit values, writing nothing.
    void takePositionsOf(ColorValue colour);
    void pickAt(int x, int y);
    void paintPreview(ColorValue colour);
    // Frames the selection and shows the anchor, writing nothing.
    void showSelection();
    void changeSelection(int index, SelectionKey key);

    SheetSession& m_session;
    PickerPicture m_picker;
    QImage m_preview;
    std::array<int, 3> m_positions{};
    int m_selected = 0;
    EntrySet m_selection = EntrySet().set(0);
    // The entries framed last.
    EntrySet m_framedSet = EntrySet().set(0);
    // The press that is held changed the selection alone.
    bool m_selectionPress = false;
    EditMode m_mode = EditMode::ColorEdit;
    bool m_pickerDown = false;
    Gesture m_gesture = Gesture::None;
};

} // namespace huevane
