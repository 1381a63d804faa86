// SPDX-License-Identifier: MIT
#include "editor/palette_editor.h"

#include "editor/sheet_session.h"
#include "model/sheet/geometry.h"

#include <QScopeGuard>
#include <algorithm>
#include <utility>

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

// The names of the palette panel's steps in the history.
QString roundColourStep()
{
    return PaletteEditor::tr("Round Colour");
}

QString sliderStep(Channel channel)
{
    static const char* const names[3] = {
        QT_TRANSLATE_NOOP("huevane::PaletteEditor", "Change Red"),
        QT_TRANSLATE_NOOP("huevane::PaletteEditor", "Change Green"),
        QT_TRANSLATE_NOOP("huevane::PaletteEditor", "Change Blue")};
    return PaletteEditor::tr(names[size_t(channel)]);
}

// What a slider's steps work on: the slider and the selected entry.
int sliderKey(Channel channel, int entry)
{
    return 1 + int(channel) * geo::kColorCount + entry;
}

} // namespace

PaletteEditor::PaletteEditor(SheetSession& session, QObject* parent)
    : QObject(parent), m_session(session),
      m_preview(kPreviewSize, kPreviewSize, QImage::Format_RGB32)
{
    m_preview.fill(Qt::black);
    paintPreview(makeColor(255, 255, 255));
    m_session.setPaletteStateKeeper(this);
    connect(&m_session, &SheetSession::opened, this, [this] {
        // The new history has no step open.
        m_gesture = Gesture::None;
        selectEntry(0);
    });
}

PaletteEditor::~PaletteEditor()
{
    if (m_session.paletteStateKeeper() == this)
        m_session.setPaletteStateKeeper(nullptr);
}

PaletteEditor::Gesture PaletteEditor::sliderGesture(Channel channel)
{
    const Gesture sliders[3] = {Gesture::Red, Gesture::Green, Gesture::Blue};
    return sliders[index(channel)];
}

void PaletteEditor::beginGesture(Gesture gesture, int mergeKey)
{
    endGesture();
    m_session.beginStep(mergeKey);
    m_gesture = gesture;
}

void PaletteEditor::endGesture()
{
    if (m_gesture == Gesture::None)
        return;
    m_gesture = Gesture::None;
    m_session.endStep();
}

PaletteState PaletteEditor::paletteState() const
{
    // The anchor alone is kept as no further entries.
    return {m_selected, m_positions, m_selection.count() > 1 ? m_selection : EntrySet()};
}

void PaletteEditor::restorePaletteState(const PaletteState& state)
{
    m_positions = state.positions;
    paintPreview(sliderColor());
    m_selected = state.selected;
    m_selection = state.selection.any() ? state.selection : EntrySet().set(size_t(m_selected));
    m_session.moveMarkers(m_framedSet, m_selection);
    m_framedSet = m_selection;
    Q_EMIT selectionChanged(m_selected);
    Q_EMIT colorChanged();
}

void PaletteEditor::followEdit()
{
    if (!m_session.isOpen())
        return;
    const ColorValue colour = m_session.document().color(m_selected);
    const std::array<int, 3> was = m_positions;
    takePositionsOf(colour);
    paintPreview(quantisedColor(colour));
    if (was != m_positions)
        Q_EMIT colorChanged();
}

std::vector<int> PaletteEditor::selectedEntries() const
{
    std::vector<int> entries;
    for (int e = 0; e < geo::kColorCount; ++e) {
        if (m_selection[size_t(e)])
            entries.push_back(e);
    }
    return entries;
}

void PaletteEditor::selectAnchorOnly()
{
    if (m_selection.count() <= 1)
        return;
    m_selection = EntrySet().set(size_t(m_selected));
    showSelection();
}

void PaletteEditor::showSelection()
{
    m_session.moveMarkers(m_framedSet, m_selection);
    m_framedSet = m_selection;
    const ColorValue colour = m_session.document().color(m_selected);
    takePositionsOf(colour);
    paintPreview(quantisedColor(colour));
    Q_EMIT selectionChanged(m_selected);
    Q_EMIT colorChanged();
}

void PaletteEditor::changeSelection(int index, SelectionKey key)
{
    const auto bit = size_t(index);
    if (key == SelectionKey::Range) {
        m_selection.reset();
        for (int e = std::min(m_selected, index); e <= std::max(m_selected, index); ++e)
            m_selection.set(size_t(e));
    } else if (!m_selection[bit]) {
        m_selection.set(bit);
        m_selected = index;
    } else if (m_selection.count() > 1) {
        m_selection.reset(bit);
        if (index == m_selected)
            m_selected = selectedEntries().front();
    }
    showSelection();
}

void PaletteEditor::paintPreview(ColorValue colour)
{
    const int last = kPreviewSize - 1 - kPreviewInside;
    for (int y = kPreviewInside; y <= last; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_preview.scanLine(y));
        std::fill(line + kPreviewInside, line + last + 1, toQRgb(colour));
    }
}

void PaletteEditor::pressGrid(int x, int y, SelectionKey key)
{
    if (!m_session.isOpen() || !overCells(x, y))
        return;
    if (key != SelectionKey::None) {
        endGesture();
        m_selectionPress = true;
        changeSelection(cellIndex(x, y), key);
        return;
    }
    // The press's step lasts until the release.
    beginGesture(Gesture::Grid);
    selectEntry(cellIndex(x, y));
    m_session.refresh();
}

void PaletteEditor::pickFromSheet(QPoint pixel)
{
    const int index = m_session.document().pixelIndex(pixel.x(), pixel.y());
    if (index < 0)
        return;
    // A pick has no release: what its selection writes is a step of its own.
    endGesture();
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
    const SheetSession::Step step(m_session);
    m_selected = index;
    m_selection = EntrySet().set(size_t(index));
    showColorAs(m_session.document().color(index), roundColourStep());
    m_session.moveMarkers(m_framedSet, m_selection);
    m_framedSet = m_selection;
    Q_EMIT selectionChanged(m_selected);
}

void PaletteEditor::showColor(ColorValue colour)
{
    showColorAs(colour, tr("Set Colour"));
}

void PaletteEditor::showColorAs(ColorValue colour, const QString& step)
{
    const SheetSession::Step scope(m_session);
    // The sliders write one after the other; the pictures follow once.
    const SheetSession::Batch batch(m_session);
    paintPreview(quantisedColor(colour));
    showPosition(Channel::Red, toFiveBit(redOf(colour)), step);
    showPosition(Channel::Green, toFiveBit(greenOf(colour)), step);
    showPosition(Channel::Blue, toFiveBit(blueOf(colour)), step);
    Q_EMIT colorChanged();
}

void PaletteEditor::showPosition(Channel channel, int position, const QString& step)
{
    if (m_positions[index(channel)] != position)
        moveSlider(channel, position, step);
}

void PaletteEditor::setChannel(Channel channel, int position)
{
    // Inside the slider's press this joins its step; a key or a wheel turn
    // joins the step before when that worked on the same slider and entry.
    const bool held = m_gesture == sliderGesture(channel);
    if (!held)
        endGesture();
    const SheetSession::Step step(m_session, sliderKey(channel, m_selected), !held);
    moveSlider(channel, position, sliderStep(channel));
    Q_EMIT colorChanged();
}

void PaletteEditor::pressSlider(Channel channel)
{
    beginGesture(sliderGesture(channel), sliderKey(channel, m_selected));
}

void PaletteEditor::releaseSlider(Channel channel)
{
    if (m_gesture == sliderGesture(channel))
        endGesture();
}

void PaletteEditor::moveSlider(Channel channel, int position, const QString& step)
{
    m_positions[index(channel)] = std::clamp(position, 0, kMaxPosition);
    writeSliderColor(step);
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
    endGesture();
    // The step begins before the sliders move, so that undo brings them back.
    const SheetSession::Step step(m_session);
    takePositionsOf(colour);
    writeSliderColor(tr("Enter Colour"));
    Q_EMIT colorChanged();
}

void PaletteEditor::importPalette(const QList<ColorValue>& colours)
{
    endGesture();
    // The sliders show the selected entry as the import leaves it, within the
    // import's step, so that undo and redo bring them back; a refused file
    // leaves them as they were.
    const SheetSession::Step step(m_session);
    auto refused = qScopeGuard([this, kept = m_positions] { m_positions = kept; });
    const qsizetype entry = m_selected % geo::kPaletteSize;
    if (entry < colours.size())
        takePositionsOf(colours[entry]);
    m_session.importPalette(selectedRow(), colours);
    refused.dismiss();
    paintPreview(sliderColor());
    Q_EMIT colorChanged();
}

void PaletteEditor::writeSliderColor(const QString& step)
{
    const ColorValue colour = sliderColor();
    paintPreview(colour);
    if (m_session.isOpen())
        m_session.setColor(m_selected, colour, step);
}

void PaletteEditor::pressPicker(int x, int y)
{
    beginGesture(Gesture::Picker);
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
    if (m_gesture == Gesture::Picker)
        endGesture();
}

void PaletteEditor::pickAt(int x, int y)
{
    if (!m_pickerDown)
        return;
    // A drag whose step other work ended goes on as a step of its own.
    if (m_gesture != Gesture::Picker)
        beginGesture(Gesture::Picker);
    showColorAs(m_picker.colorAt(x, y), tr("Pick Colour"));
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
    // The release of a press that changed the selection does nothing more.
    if (std::exchange(m_selectionPress, false))
        return;
    // The release ends the press's step, whatever it does.
    const bool held = m_gesture == Gesture::Grid;
    if (!held)
        endGesture();
    const auto release = qScopeGuard([this, held] {
        if (held)
            endGesture();
    });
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
