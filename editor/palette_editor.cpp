#include "editor/palette_editor.h"

#include "editor/sheet_session.h"
#include "model/geometry.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr int kCell = SheetView::kCellSize;
// The cells cover x and y 0..191; the grid's last column and row belong to none.
constexpr int kCellsExtent = kCell * geo::kPaletteSize;

constexpr QRgb kMarkerWhite = 0xFFFFFFFFu;
constexpr QRgb kMarkerYellow = 0xFFFFFF00u; // colour value 0x00FFFF: red and green

bool overCells(int x, int y)
{
    return x >= 0 && x < kCellsExtent && y >= 0 && y < kCellsExtent;
}

int cellIndex(int x, int y)
{
    return (y / kCell) * geo::kPaletteSize + x / kCell;
}

// Fills the inclusive rectangle (x0, y0)-(x1, y1) of an RGB32 picture.
void fillPixels(QImage& image, int x0, int y0, int x1, int y1, QRgb rgb)
{
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + x0, line + x1 + 1, rgb);
    }
}

// The decimal texts of the slider positions, made once: a label update during
// a drag copies a shared string instead of formatting a new one.
const QString& positionText(int position)
{
    constexpr int kCount = PaletteEditor::kMaxPosition + 1;
    static const std::array<QString, kCount> texts = [] {
        std::array<QString, kCount> t;
        for (int p = 0; p < kCount; ++p)
            t[size_t(p)] = QString::number(p);
        return t;
    }();
    return texts[size_t(position)];
}

// The preview swatch: a 2-pixel frame around a 28 × 28 square.
constexpr int kPreviewSize = 32;
constexpr int kPreviewInside = 2;

} // namespace

PaletteEditor::PaletteEditor(SheetSession& session)
    : m_session(session), m_preview(kPreviewSize, kPreviewSize, QImage::Format_RGB32)
{
    m_preview.fill(Qt::white);
}

void PaletteEditor::FormCreate()
{
    EditMode = QStringLiteral("none");
    m_boldButton = ModeButton::ColorEdit;
    SelectedIndex = 0;
    PreviousIndex = 0;
    m_preview.fill(Qt::black);
    paintPreview(makeColor(255, 255, 255));
}

bool PaletteEditor::sheetOpen() const
{
    return m_session.document().isOpen();
}

void PaletteEditor::paintPreview(ColorValue colour)
{
    fillPixels(m_preview, kPreviewInside, kPreviewInside, kPreviewSize - 1 - kPreviewInside,
               kPreviewSize - 1 - kPreviewInside, toQRgb(colour));
}

void PaletteEditor::Image2MouseDown(int x, int y)
{
    if (!sheetOpen() || !overCells(x, y))
        return;
    const auto index = quint8(cellIndex(x, y));
    SelectedIndex = index;
    LoadPaletteColor(index);
    m_session.Refresh();
}

void PaletteEditor::LoadPaletteColor(quint8 index)
{
    SelectedIndex = index;
    ShowColor(m_session.document().color(index));
    drawMarker(PreviousIndex, kMarkerWhite);
    drawMarker(SelectedIndex, kMarkerYellow);
    PreviousIndex = SelectedIndex;
}

void PaletteEditor::drawMarker(quint8 index, QRgb rgb)
{
    QImage& grid = m_session.view().gridPicture();
    const int left = kCell * (index % geo::kPaletteSize);
    const int top = kCell * (index / geo::kPaletteSize);
    const int right = left + kCell;
    const int bottom = top + kCell;
    fillPixels(grid, left, top, left, bottom, rgb);     // left
    fillPixels(grid, left, bottom, right, bottom, rgb); // bottom
    fillPixels(grid, right, top, right, bottom, rgb);   // right
    fillPixels(grid, left, top, right, top, rgb);       // top
}

void PaletteEditor::ShowColor(ColorValue colour)
{
    const ColorChannels c = SplitColor(colour);
    paintPreview(quantisedColor(colour));
    setTrackBarPosition(kRedSlider, toFiveBit(c.red));
    setTrackBarPosition(kGreenSlider, toFiveBit(c.green));
    setTrackBarPosition(kBlueSlider, toFiveBit(c.blue));
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i] = positionText(m_positions[i]);
}

void PaletteEditor::setTrackBarPosition(int slider, int position)
{
    if (m_positions[size_t(slider)] != position)
        trackBarChange(slider, position);
}

void PaletteEditor::TrackBar1Change(int position)
{
    trackBarChange(kRedSlider, position);
}

void PaletteEditor::TrackBar2Change(int position)
{
    trackBarChange(kGreenSlider, position);
}

void PaletteEditor::TrackBar3Change(int position)
{
    trackBarChange(kBlueSlider, position);
}

void PaletteEditor::trackBarChange(int slider, int position)
{
    const int p = std::clamp(position, 0, kMaxPosition);
    m_positions[size_t(slider)] = p;
    m_labels[size_t(slider)] = positionText(p);
    CustomPalette();
}

void PaletteEditor::CustomPalette()
{
    const int red = fromFiveBit(m_positions[kRedSlider]);
    const int green = fromFiveBit(m_positions[kGreenSlider]);
    const int blue = fromFiveBit(m_positions[kBlueSlider]);
    paintPreview(makeColor(red, green, blue));
    if (!sheetOpen())
        return;
    m_session.document().setColor(SelectedIndex, makeColor(red, green, blue));
    if (m_writeObserver)
        m_writeObserver();
    m_session.Refresh();
}

void PaletteEditor::Image3MouseDown(int x, int y)
{
    PickerDown = true;
    WorldPalette(x, y);
}

void PaletteEditor::Image3MouseMove(int x, int y)
{
    if (PickerDown)
        WorldPalette(x, y);
}

void PaletteEditor::Image3MouseUp(int x, int y)
{
    if (!PickerDown)
        return;
    WorldPalette(x, y);
    PickerDown = false;
}

void PaletteEditor::WorldPalette(int x, int y)
{
    if (!PickerDown)
        return;
    ShowColor(m_picker.colorAt(x, y));
}

void PaletteEditor::chooseMode(const QString& mode, ModeButton button)
{
    EditMode = mode;
    m_boldButton = button;
}

void PaletteEditor::Button1Click()
{
    chooseMode(QStringLiteral("none"), ModeButton::ColorEdit);
}

void PaletteEditor::Button2Click()
{
    chooseMode(QStringLiteral("single"), ModeButton::CopySingle);
}

void PaletteEditor::Button4Click()
{
    chooseMode(QStringLiteral("row"), ModeButton::CopyRow);
}

void PaletteEditor::Image2MouseUp(int x, int y)
{
    if (!sheetOpen())
        return;
    SheetDocument& document = m_session.document();
    const bool over = overCells(x, y);
    if (EditMode == QLatin1String("none")) {
        if (over) {
            TargetIndex = quint8(cellIndex(x, y));
            m_session.previewRow(TargetIndex / geo::kPaletteSize);
        }
        m_session.Refresh();
    }
    if (EditMode == QLatin1String("row")) {
        if (over) {
            TargetIndex = quint8(y / kCell);
            document.copyPalette(SelectedIndex / geo::kPaletteSize, TargetIndex);
        }
        m_session.Refresh();
    }
    if (EditMode == QLatin1String("single")) {
        if (over) {
            TargetIndex = quint8(cellIndex(x, y));
            document.copyEntry(SelectedIndex, TargetIndex);
        }
        m_session.Refresh();
    }
}

void PaletteEditor::Button10Click()
{
    m_session.requireOpen(QStringLiteral("Null palette"));
    m_session.nullPalette();
}

void PaletteEditor::Oldtarselportraitmode1Click()
{
    m_session.setOldTarselPortraitMode(!m_session.oldTarselPortraitMode());
}

} // namespace huevane
