// SPDX-License-Identifier: MIT
#include "app/palette_panel.h"

#include "app/grid_accessible.h"
#include "app/grid_keys.h"
#include "app/image_view.h"
#include "app/panel_parts.h"
#include "app/picker_keys.h"
#include "app/pointer_relay.h"
#include "app/track_bar_widget.h"
#include "app/value_label.h"
#include "editor/model_text.h"
#include "editor/sheet_view.h"
#include "editor/translated_message.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>

using huevane::Channel;
using huevane::EditMode;

// The panel borrows the pictures of view and palette by address, so both must outlive it. The
// order of the build steps matters: showSliderTips() needs the sliders, and orderFocus() and
// nameParts() need the widgets that the three build methods make.
PalettePanel::PalettePanel(QWidget* parent, const huevane::SheetView& view,
                           const huevane::PaletteEditor& palette)
    : PanelFrame(parent, "Panel2", QRect(264, 2, 198, 503), "Label2", tr("Palette"), 193),
      m_view(view), m_palette(palette)
{
    m_grid = makeImage(this, "Image2", QRect(2, 18, 193, 193));
    m_grid->setCursor(Qt::PointingHandCursor);
    m_grid->setPicture(&m_view.gridPicture());
    m_grid->setToolTip(
        tr("Press to select a colour; the release acts by the mode (Color Edit, Copy Single, "
           "Copy Row)"));
    m_grid->installEventFilter(this);
    m_grid->setFocusPolicy(Qt::StrongFocus);
    auto* grid = new PointerRelay(m_grid);
    m_gridKeys = new GridKeys(m_grid, m_palette);
    // Qt calls the slots of one signal in the order they were connected: the key handler hears of
    // the press first, then the grid takes the focus, and gridPressed comes last.
    connect(grid, &PointerRelay::down, m_gridKeys, &GridKeys::pointerPressed);
    // A press on the grid leaves the keyboard there, for the keys to go on.
    connect(grid, &PointerRelay::down, this, &PalettePanel::focusGrid);
    connect(grid, &PointerRelay::down, this, &PalettePanel::gridPressed);
    connect(grid, &PointerRelay::up, this, &PalettePanel::gridReleased);
    // Presses and releases made with the keys end in the same signals as the pointer's, so whoever
    // listens to the panel needs no second path for them.
    connect(m_gridKeys, &GridKeys::pressed, this, &PalettePanel::gridPressed);
    connect(m_gridKeys, &GridKeys::released, this, &PalettePanel::gridReleased);
    connect(m_gridKeys, &GridKeys::selected, this, &PalettePanel::gridKeySelected);
    connect(m_gridKeys, &GridKeys::colourAsked, this, &PalettePanel::swatchDoubleClicked);
    buildButtons();
    buildSliders();
    buildPictures();
    showSliderTips();
    orderFocus();
    nameParts();
}

void PalettePanel::fitTexts()
{
    for (ValueLabel* value : m_values)
        value->fit();
}

// The initialiser of the static runs once in the program, so the factory is installed a single
// time however many panels are made.
void PalettePanel::nameParts()
{
    // The grid's interface names it and its cells.
    static const bool gridInterface = (QAccessible::installFactory(gridAccessibleFactory), true);
    Q_UNUSED(gridInterface);
    // QT_TR_NOOP only marks the words for the translation tools; the tr() calls in the loop look
    // them up.
    const char* const channels[3] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")};
    for (int i = 0; i < 3; ++i) {
        m_sliders[i]->setAccessibleName(tr(channels[i]));
        m_values[i]->setAccessibleName(tr("%1 value").arg(tr(channels[i])));
    }
    m_swatch->setAccessibleName(tr("Selected colour"));
    m_picker->setAccessibleName(tr("Colour picker"));
}

// The order is set by hand because it differs from the order in which the widgets are made: the
// Null palette button is built with the other buttons but comes after the sliders.
void PalettePanel::orderFocus()
{
    QWidget* const order[] = {m_grid,       m_colorEdit,  m_copySingle,  m_copyRow, m_sliders[0],
                              m_sliders[1], m_sliders[2], m_nullPalette, m_swatch,  m_picker};
    // Each call puts one widget right after the one before it, so the pairs have to be linked from
    // front to back.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PalettePanel::focusGrid()
{
    // The focus is given as the program's, not the keyboard's, so a press brings no key frame onto
    // the grid until a key comes.
    m_grid->setFocus(Qt::OtherFocusReason);
}

// This and lastFocus() name the two ends of the chain in orderFocus(); a change there has to be
// made here too.
QWidget* PalettePanel::firstFocus() const
{
    return m_grid;
}

QWidget* PalettePanel::lastFocus() const
{
    return m_picker;
}

QString PalettePanel::gridTip(QPoint point) const
{
    constexpr int kCell = huevane::SheetView::kCellSize;
    constexpr int kExtent = kCell * 16;
    // Points left of or above the cells are caught before the division, which rounds towards zero
    // and would count a point just outside as part of the first column or row. Outside the 16 by
    // 16 cells the general tip is given.
    if (point.x() < 0 || point.y() < 0 || point.x() >= kExtent || point.y() >= kExtent)
        return m_grid->toolTip();
    // Entries run row by row, 16 to a row: a point in the third row and fifth column gives 2 * 16
    // + 4 = 36.
    const int entry = (point.y() / kCell) * 16 + point.x() / kCell;
    const qint64 pixels = m_view.entryPixels(entry);
    // The first arg() fills %1, the second fills the two places left in one go. The count is
    // already text by then, so the word is chosen from the number itself: 1 takes "pixel", 0 and 2
    // take "pixels".
    return tr("entry %1: %2 %3")
        .arg(entry)
        .arg(huevane::translatedCount(pixels), pixels == 1 ? tr("pixel") : tr("pixels"));
}

// Serves both the grid and the swatch, which install the panel as their filter. Returning true
// ends the event here; whatever is not handled goes on to PanelFrame.
bool PalettePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The text is made at the moment the tip is asked for, since it depends on the cell under
        // the pointer and on that entry's count. Taking the event keeps Qt from showing the grid's
        // fixed tip instead.
        QToolTip::showText(help->globalPos(), gridTip(help->pos()), m_grid);
        return true;
    }
    // Space or Enter on the focused swatch asks for the colour by number.
    if (watched == m_swatch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT swatchDoubleClicked();
            return true;
        }
    }
    return PanelFrame::eventFilter(watched, event);
}

void PalettePanel::buildButtons()
{
    m_colorEdit = makeButton(this, "Button1", tr("Color Edit"), QRect(2, 212, 71, 21));
    m_copySingle = makeButton(this, "Button2", tr("Copy Single"), QRect(2, 233, 71, 21));
    m_copyRow = makeButton(this, "Button4", tr("Copy Row"), QRect(2, 254, 71, 21));
    m_nullPalette = makeButton(this, "Button10", tr("Null palette"), QRect(2, 280, 71, 21));
    // Color Edit is marked as the mode from the start; later showMode() moves the bold type.
    QFont bold = m_colorEdit->font();
    bold.setBold(true);
    m_colorEdit->setFont(bold);

    m_colorEdit->setToolTip(
        tr("Press on a colour and release on a palette row to show the sheet in that palette"));
    m_copySingle->setToolTip(tr("Drag from one colour to another to copy it"));
    m_copyRow->setToolTip(tr("Drag from one palette row to another to copy all its 16 colours"));
    m_nullPalette->setToolTip(tr("Return every pixel of the sheet to palette 0"));

    connect(m_colorEdit, &QPushButton::clicked, this, &PalettePanel::colorEditClicked);
    connect(m_copySingle, &QPushButton::clicked, this, &PalettePanel::copySingleClicked);
    connect(m_copyRow, &QPushButton::clicked, this, &PalettePanel::copyRowClicked);
    connect(m_nullPalette, &QPushButton::clicked, this, &PalettePanel::nullPaletteClicked);
}

// One index ties each channel's label, slider, colour and Channel value together, so the arrays
// here, those in nameParts() and showSliderTips(), and the values of Channel must keep the same
// order.
void PalettePanel::buildSliders()
{
    const int labelTops[3] = {215, 235, 255};
    const int sliderTops[3] = {212, 232, 252};
    const char* labelNames[3] = {"Label6", "Label7", "Label8"};
    const char* sliderNames[3] = {"TrackBar1", "TrackBar2", "TrackBar3"};
    const QColor colors[3] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        auto* label =
            new ValueLabel(94, labelTops[i], 13, huevane::PaletteEditor::kMaxPosition, this);
        label->setObjectName(QString::fromLatin1(labelNames[i]));
        m_values[i] = label;
        auto* slider = new TrackBarWidget(this);
        slider->setObjectName(QString::fromLatin1(sliderNames[i]));
        slider->setGeometry(96, sliderTops[i], 100, 20);
        // Has Qt fill the slider with its palette's Window colour, which is set to the channel's
        // colour just below.
        slider->setAutoFillBackground(true);
        QPalette pal = slider->palette();
        pal.setColor(QPalette::Window, colors[i]);
        slider->setPalette(pal);
        m_sliders[i] = slider;

        // Captured by value, so that each slider's three handlers keep their own channel after the
        // loop has moved on.
        const Channel channel = Channel(i);
        connect(slider, &TrackBarWidget::change, this, [this, channel] { sliderChanged(channel); });
        connect(slider, &TrackBarWidget::pressed, this,
                [this, channel] { sliderPressed(channel); });
        connect(slider, &TrackBarWidget::released, this,
                [this, channel] { sliderReleased(channel); });
    }
}

void PalettePanel::buildPictures()
{
    m_swatch = makeImage(this, "Image4", QRect(162, 274, 32, 32));
    m_swatch->setPicture(&m_palette.previewPicture());
    m_swatch->setToolTip(tr("The selected colour: double-click to set it by number or hex code"));
    // Tab reaches the swatch but a click does not take the focus to it, unlike the grid and the
    // picker, whose StrongFocus accepts both.
    m_swatch->setFocusPolicy(Qt::TabFocus);
    auto* swatch = new PointerRelay(m_swatch);
    connect(swatch, &PointerRelay::doubleClick, this, &PalettePanel::swatchDoubleClicked);
    m_swatch->installEventFilter(this);

    m_picker = makeImage(this, "Image3", QRect(2, 308, 192, 192));
    m_picker->setCursor(Qt::CrossCursor);
    m_picker->setPicture(&m_palette.pickerPicture());
    m_picker->setToolTip(tr("Press or drag to give the selected colour the one here"));
    m_picker->setFocusPolicy(Qt::StrongFocus);
    auto* pickerKeys = new PickerKeys(m_picker);
    // The keys and the pointer feed the same three signals, so a colour picked either way is
    // handled alike.
    connect(pickerKeys, &PickerKeys::pressed, this, &PalettePanel::pickerPressed);
    connect(pickerKeys, &PickerKeys::moved, this, &PalettePanel::pickerMoved);
    connect(pickerKeys, &PickerKeys::released, this, &PalettePanel::pickerReleased);
    auto* picker = new PointerRelay(m_picker);
    connect(picker, &PointerRelay::down, this, &PalettePanel::pickerPressed);
    connect(picker, &PointerRelay::move, this, &PalettePanel::pickerMoved);
    connect(picker, &PointerRelay::up, this, &PalettePanel::pickerReleased);
}

// Reads where the slider stands now, not the editor's value; showColor() carries values the other
// way, from the editor to the sliders.
int PalettePanel::position(Channel channel) const
{
    return m_sliders[int(channel)]->position();
}

void PalettePanel::showGrid()
{
    // Only the part named by gridChange() is repainted. The picture is borrowed, so the repaint
    // finds the new pixels without another setPicture().
    m_grid->update(m_view.gridChange());
}

// Brings everything that shows the selected colour in line with the editor. The swatch needs only
// a repaint because its picture is the editor's own; sliders, numbers and tips are set from the
// editor's positions.
void PalettePanel::showColor()
{
    m_swatch->update();
    for (int i = 0; i < 3; ++i) {
        const int position = m_palette.position(Channel(i));
        m_sliders[i]->showPosition(position);
        m_values[i]->showValue(position);
    }
    showSliderTips();
}

void PalettePanel::showMode(EditMode mode)
{
    const std::pair<QPushButton*, EditMode> buttons[3] = {{m_colorEdit, EditMode::ColorEdit},
                                                          {m_copySingle, EditMode::CopySingle},
                                                          {m_copyRow, EditMode::CopyRow}};
    // All three buttons are set each time, so the one of the mode before loses its bold type.
    // Starting from the button's own font leaves its family and size alone.
    for (const auto& [button, buttonMode] : buttons) {
        QFont font = button->font();
        font.setBold(buttonMode == mode);
        button->setFont(font);
    }
}

// The tips are cached by channel and position: each is put together the first time its position
// comes up, so a drag back over the same positions builds no text again.
void PalettePanel::showSliderTips()
{
    const char* const channels[3] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")};
    for (int i = 0; i < 3; ++i) {
        // The editor keeps its positions within 0 .. kMaxPosition.
        const int position = m_palette.position(Channel(i));
        // The position is an index into the cache on the next line, so this range is a
        // precondition there.
        Q_ASSERT(position >= 0 && position <= huevane::PaletteEditor::kMaxPosition);
        QString& tip = m_sliderTips[size_t(i)][size_t(position)];
        // A QString nobody has set is null, which marks a tip not made yet.
        if (tip.isNull())
            tip = tr("%1 %2 (8-bit): drag to change the selected colour")
                      .arg(tr(channels[i]), QString::number(huevane::fromFiveBit(position)));
        // setToolTip() sends the widget a change event even for the same text, so a slider whose
        // tip still fits is left alone; a change of red does not disturb the other two.
        if (m_sliders[i]->toolTip() != tip)
            m_sliders[i]->setToolTip(tip);
    }
}
