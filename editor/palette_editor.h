#pragma once

#include "editor/picker_picture.h"
#include "model/color_value.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace huevane {

class SheetSession;

// The three channels of a colour value, red first.
struct ColorChannels
{
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
};

// Splits a colour value into red, green and blue. Only the low three bytes
// count: every colour this system handles comes from the colour table or the
// picker picture, so there are no platform colours to resolve.
constexpr ColorChannels SplitColor(ColorValue colour)
{
    return {quint8(redOf(colour)), quint8(greenOf(colour)), quint8(blueOf(colour))};
}

// The mode buttons of the Palette panel; the one of the current mode shows its
// caption in bold.
enum class ModeButton { ColorEdit, CopySingle, CopyRow };

// The colour editor of the Palette panel: the selected entry and its marker on
// the grid, the preview swatch, the three slider positions with their labels,
// the colour picker, and the edit modes that act when the pointer is released
// over the grid. It edits the document through the session.
//
// While no sheet is open the editor writes nothing: presses and releases on
// the grid are ignored, and the sliders and the picker only move the slider
// positions, their labels and the preview swatch.
class PaletteEditor
{
public:
    static constexpr int kRedSlider = 0;
    static constexpr int kGreenSlider = 1;
    static constexpr int kBlueSlider = 2;
    // Slider positions run from 0 to 31 and stand for the channel values 0..248.
    static constexpr int kMaxPosition = 31;

    explicit PaletteEditor(SheetSession& session);

    // Start-up: mode "none", selection 0, the empty preview (white inside a
    // black frame).
    void FormCreate();

    const QImage& previewPicture() const { return m_preview; }
    const QImage& pickerPicture() const { return m_picker.image(); }
    int trackBarPosition(int slider) const { return m_positions[size_t(slider)]; }
    const QString& labelText(int slider) const { return m_labels[size_t(slider)]; }
    ModeButton boldButton() const { return m_boldButton; }

    // The grid: a press selects the entry under it; a release acts by EditMode.
    void Image2MouseDown(int x, int y);
    void Image2MouseUp(int x, int y);
    // Selects entry index: shows its colour and moves the marker.
    void LoadPaletteColor(quint8 index);
    // Shows colour in the preview, on the sliders and their labels. A slider
    // whose position changes runs its change action before the next is set.
    void ShowColor(ColorValue colour);

    // The user's work on a slider left it at position: runs the change action,
    // whether the position moved or not.
    void TrackBar1Change(int position);
    void TrackBar2Change(int position);
    void TrackBar3Change(int position);
    // Writes the slider colour into the selected entry and the document.
    void CustomPalette();

    // The picker: a press and every move until the release take the colour
    // under the pointer as the current colour.
    void Image3MouseDown(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp(int x, int y);
    void WorldPalette(int x, int y);

    void Button1Click();
    void Button2Click();
    void Button4Click();
    // "Null palette": every pixel back to palette 0.
    void Button10Click();
    // Flips "Old tarsel portrait mode"; the next palette-bank rewrite reads it.
    void Oldtarselportraitmode1Click();

    // Called after every write of the colour table into the document.
    void setWriteObserver(std::function<void()> observer) { m_writeObserver = std::move(observer); }

    quint8 SelectedIndex = 0;
    quint8 PreviousIndex = 0;
    QString EditMode = QStringLiteral("none");
    quint8 TargetIndex = 0;
    bool PickerDown = false;

private:
    bool sheetOpen() const;
    // The program sets a slider: the change action runs only on a new position.
    void setTrackBarPosition(int slider, int position);
    void trackBarChange(int slider, int position);
    void paintPreview(ColorValue colour);
    void drawMarker(quint8 index, QRgb rgb);
    void chooseMode(const QString& mode, ModeButton button);

    SheetSession& m_session;
    PickerPicture m_picker;
    QImage m_preview;
    std::array<int, 3> m_positions{};
    std::array<QString, 3> m_labels{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    ModeButton m_boldButton = ModeButton::ColorEdit;
    std::function<void()> m_writeObserver;
};

} // namespace huevane
