#include "editor/palette_editor.h"

#include "editor/sheet_session.h"
#include "model/geometry.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr int kCell = SheetView::kCellSize;
// The cells cover x and y 0..191; the grid's last column and row belong to none.
constexpr int kCellsExtent = kCell * geo::kPaletteSize;

bool overCells(int x, int y)
{
    return x >= 0 && x < kCellsExtent && y >= 0 && y < kCellsExtent;
}

int cellIndex(int x, int y)
{
    return (y / kCell) * geo::kPaletteSize + x / kCell;
}

// The preview swatch: a 2-pixel black frame around a 28 × 28 square.
constexpr int kPreviewSize = 32;
constexpr int kPreviewInside = 2;

} // namespace

PaletteEditor::PaletteEditor(SheetSession& session, QObject* parent)
    : QObject(parent), m_session(session),
      m_preview(kPreviewSize, kPreviewSize, QImage::Format_RGB32)
{
    m_preview.fill(Qt::black);
    paintPreview(makeColor(255, 255, 255));
    connect(&m_session, &SheetSession::opened, this, [this] { selectEntry(0); });
}

void PaletteEditor::paintPreview(ColorValue colour)
{
    const int last = kPreviewSize - 1 - kPreviewInside;
    for (int y = kPreviewInside; y <= last; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_preview.scanLine(y));
        std::fill(line + kPreviewInside, line + last + 1, toQRgb(colour));
    }
}

void PaletteEditor::pressGrid(int x, int y)
{
    if (!m_session.isOpen() || !overCells(x, y))
        return;
    pressEntry(cellIndex(x, y));
}

void PaletteEditor::pickFromSheet(QPoint pixel)
{
    const int index = m_session.document().pixelIndex(pixel.x(), pixel.y());
    if (index >= 0)
        pressEntry(index);
}

void PaletteEditor::pressEntry(int index)
{
    selectEntry(index);
    m_session.refresh();
}

ColorValue PaletteEditor::selectedColor() const
{
    return m_session.isOpen() ? m_session.document().color(m_selected) : sliderColor();
}

int PaletteEditor::selectedRow() const
{
    return m_selected / geo::kPaletteSize;
}

void PaletteEditor::selectEntry(int index)
{
    m_selected = index;
    showColor(m_session.document().color(index));
    m_session.moveMarker(m_framed, m_selected);
    m_framed = m_selected;
    Q_EMIT selectionChanged(m_selected);
}

void PaletteEditor::showColor(ColorValue colour)
{
    paintPreview(quantisedColor(colour));
    showPosition(Channel::Red, toFiveBit(redOf(colour)));
    showPosition(Channel::Green, toFiveBit(greenOf(colour)));
    showPosition(Channel::Blue, toFiveBit(blueOf(colour)));
    Q_EMIT colorChanged();
}

void PaletteEditor::showPosition(Channel channel, int position)
{
    if (m_positions[index(channel)] != position)
        moveSlider(channel, position);
}

void PaletteEditor::setChannel(Channel channel, int position)
{
    moveSlider(channel, position);
    Q_EMIT colorChanged();
}

void PaletteEditor::moveSlider(Channel channel, int position)
{
    m_positions[index(channel)] = std::clamp(position, 0, kMaxPosition);
    writeSliderColor();
}

ColorValue PaletteEditor::sliderColor() const
{
    return makeColor(fromFiveBit(position(Channel::Red)), fromFiveBit(position(Channel::Green)),
                     fromFiveBit(position(Channel::Blue)));
}

void PaletteEditor::takePositionsOf(ColorValue colour)
{
    m_positions = {toFiveBit(redOf(colour)), toFiveBit(greenOf(colour)), toFiveBit(blueOf(colour))};
}

void PaletteEditor::enterColor(ColorValue colour)
{
    takePositionsOf(colour);
    writeSliderColor();
    Q_EMIT colorChanged();
}

void PaletteEditor::importPalette(const QList<ColorValue>& colours)
{
    m_session.importPalette(selectedRow(), colours);
    // The imported colours are on the 5-bit grid: the sliders show the
    // selected entry as it now is, without writing it again.
    takePositionsOf(m_session.document().color(m_selected));
    paintPreview(sliderColor());
    Q_EMIT colorChanged();
}

void PaletteEditor::writeSliderColor()
{
    const ColorValue colour = sliderColor();
    paintPreview(colour);
    if (m_session.isOpen())
        m_session.setColor(m_selected, colour);
}

void PaletteEditor::pressPicker(int x, int y)
{
    m_pickerDown = true;
    pickAt(x, y);
}

void PaletteEditor::movePicker(int x, int y)
{
    pickAt(x, y);
}

void PaletteEditor::releasePicker(int x, int y)
{
    pickAt(x, y);
    m_pickerDown = false;
}

void PaletteEditor::pickAt(int x, int y)
{
    if (m_pickerDown)
        showColor(m_picker.colorAt(x, y));
}

void PaletteEditor::setMode(EditMode mode)
{
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

void PaletteEditor::releaseGrid(int x, int y)
{
    if (!m_session.isOpen())
        return;
    // A release off the cells previews and copies nothing; the pictures are
    // drawn again all the same.
    if (!overCells(x, y)) {
        m_session.refresh();
        return;
    }
    const int target = cellIndex(x, y);
    switch (m_mode) {
    case EditMode::ColorEdit:
        m_session.previewRow(target / geo::kPaletteSize);
        break;
    case EditMode::CopySingle:
        m_session.copyEntry(m_selected, target);
        break;
    case EditMode::CopyRow:
        m_session.copyPalette(m_selected / geo::kPaletteSize, target / geo::kPaletteSize);
        break;
    }
}

} // namespace huevane
