/*
 * Joins the palette's grid, picker, sliders and buttons to the palette editor and the session, in
 * both directions. wirePalette connects the widgets' input to small handlers that pass it on to
 * m_palette or m_session and keep nothing themselves. The way back is separate: the editor's
 * colorChanged and modeChanged signals run showColor and showMode, which bring the preview,
 * sliders, numbers and buttons up to date. A handler therefore changes the editor and leaves the
 * showing to those two.
 */
#include "app/image_view.h"
#include "app/pointer_relay.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "app/value_label.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using huevane::Channel;
using huevane::EditMode;

void TForm1::wirePalette()
{
    // The pictures are handed over once, by address. showColor later only calls update() on
    // Image4, so the session and the editor must keep these objects in place for as long as the
    // views draw them.
    Image2->setPicture(&m_session.view().gridPicture());
    Image3->setPicture(&m_palette.pickerPicture());
    Image4->setPicture(&m_palette.previewPicture());

    auto* grid = new PointerRelay(Image2);
    on(grid, &PointerRelay::down, &TForm1::Image2MouseDown);
    on(grid, &PointerRelay::up, &TForm1::Image2MouseUp);
    // Only the picker relays moves as well, so a colour can be followed while the pointer is
    // dragged; the grid works by press and release alone.
    auto* picker = new PointerRelay(Image3);
    on(picker, &PointerRelay::down, &TForm1::Image3MouseDown);
    on(picker, &PointerRelay::move, &TForm1::Image3MouseMove);
    on(picker, &PointerRelay::up, &TForm1::Image3MouseUp);

    on(TrackBar1, &TrackBarWidget::change, &TForm1::TrackBar1Change);
    on(TrackBar2, &TrackBarWidget::change, &TForm1::TrackBar2Change);
    on(TrackBar3, &TrackBarWidget::change, &TForm1::TrackBar3Change);
    on(TrackBar1, &TrackBarWidget::pressed, &TForm1::TrackBar1MouseDown);
    on(TrackBar2, &TrackBarWidget::pressed, &TForm1::TrackBar2MouseDown);
    on(TrackBar3, &TrackBarWidget::pressed, &TForm1::TrackBar3MouseDown);
    on(TrackBar1, &TrackBarWidget::released, &TForm1::TrackBar1MouseUp);
    on(TrackBar2, &TrackBarWidget::released, &TForm1::TrackBar2MouseUp);
    on(TrackBar3, &TrackBarWidget::released, &TForm1::TrackBar3MouseUp);

    on(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    on(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    on(Button10, &QPushButton::clicked, &TForm1::Button10Click);
    on(Oldtarselportraitmode1, &QAction::triggered, &TForm1::Oldtarselportraitmode1Click);

    connect(&m_palette, &huevane::PaletteEditor::colorChanged, this, &TForm1::showColor);
    connect(&m_palette, &huevane::PaletteEditor::modeChanged, this, &TForm1::showMode);
}

void TForm1::Image2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_palette.pressGrid(x, y);
}

void TForm1::Image2MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_palette.releaseGrid(x, y);
}

void TForm1::Image3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_palette.pressPicker(x, y);
}

void TForm1::Image3MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_palette.movePicker(x, y);
}

void TForm1::Image3MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_palette.releasePicker(x, y);
}

void TForm1::TrackBar1Change()
{
    // The position is read from the slider, as the handler is given no value.
    m_palette.setChannel(Channel::Red, TrackBar1->position());
}

void TForm1::TrackBar2Change()
{
    m_palette.setChannel(Channel::Green, TrackBar2->position());
}

void TForm1::TrackBar3Change()
{
    m_palette.setChannel(Channel::Blue, TrackBar3->position());
}

// The signal does not say which slider was pressed, so each slider has its own pair of handlers
// that name the channel.
void TForm1::TrackBar1MouseDown()
{
    m_palette.pressSlider(Channel::Red);
}

void TForm1::TrackBar2MouseDown()
{
    m_palette.pressSlider(Channel::Green);
}

void TForm1::TrackBar3MouseDown()
{
    m_palette.pressSlider(Channel::Blue);
}

void TForm1::TrackBar1MouseUp()
{
    m_palette.releaseSlider(Channel::Red);
}

void TForm1::TrackBar2MouseUp()
{
    m_palette.releaseSlider(Channel::Green);
}

void TForm1::TrackBar3MouseUp()
{
    m_palette.releaseSlider(Channel::Blue);
}

// Only the mode is set here. The button's bold face follows from modeChanged, so it is also right
// when the mode is changed elsewhere.
void TForm1::Button1Click()
{
    m_palette.setMode(EditMode::ColorEdit);
}

void TForm1::Button2Click()
{
    m_palette.setMode(EditMode::CopySingle);
}

void TForm1::Button4Click()
{
    m_palette.setMode(EditMode::CopyRow);
}

void TForm1::Button10Click()
{
    m_session.nullPalette();
}

void TForm1::Oldtarselportraitmode1Click()
{
    // Qt has already flipped the check mark of the checkable item.
    m_session.setOldPortraitLayout(Oldtarselportraitmode1->isChecked());
}

void TForm1::showColor()
{
    Image4->update();
    // The order matters: the index is also the channel's number. For i = 1 the row is TrackBar2
    // and Label7, filled from Channel(1), which has to be Green because TrackBar2Change sets
    // Green.
    const std::pair<TrackBarWidget*, ValueLabel*> channels[3] = {
        {TrackBar1, Label6}, {TrackBar2, Label7}, {TrackBar3, Label8}};
    for (int i = 0; i < 3; ++i) {
        const auto [slider, label] = channels[i];
        const int position = m_palette.position(Channel(i));
        slider->showPosition(position);
        label->showValue(position);
    }
}

// Every button is set on each call, so the one that was bold before goes back to regular. For
// CopyRow, Button4 turns bold and Button1 and Button2 do not.
void TForm1::showMode(EditMode mode)
{
    const std::pair<QPushButton*, EditMode> buttons[3] = {{Button1, EditMode::ColorEdit},
                                                          {Button2, EditMode::CopySingle},
                                                          {Button4, EditMode::CopyRow}};
    for (const auto& [button, buttonMode] : buttons) {
        // A copy is changed and set again, so the button's family and size stay as they were.
        QFont font = button->font();
        font.setBold(buttonMode == mode);
        button->setFont(font);
    }
}
