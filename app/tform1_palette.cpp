#include "app/image_view.h"
#include "app/pointer_relay.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"

#include <QAction>
#include <QPushButton>

void TForm1::wirePalette()
{
    Image3->setPicture(&m_palette.pickerPicture());

    auto* grid = new PointerRelay(Image2);
    connect(
        grid, &PointerRelay::down, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { Image2MouseDown(x, y); });
    connect(grid, &PointerRelay::up, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { Image2MouseUp(x, y); });

    auto* picker = new PointerRelay(Image3);
    connect(
        picker, &PointerRelay::down, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { Image3MouseDown(x, y); });
    connect(picker, &PointerRelay::move, this,
            [this](Qt::KeyboardModifiers, int x, int y) { Image3MouseMove(x, y); });
    connect(picker, &PointerRelay::up, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { Image3MouseUp(x, y); });

    connect(TrackBar1, &TrackBarWidget::change, this, &TForm1::TrackBar1Change);
    connect(TrackBar2, &TrackBarWidget::change, this, &TForm1::TrackBar2Change);
    connect(TrackBar3, &TrackBarWidget::change, this, &TForm1::TrackBar3Change);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Oldtarselportraitmode1, &QAction::triggered, this,
            &TForm1::Oldtarselportraitmode1Click);
}

void TForm1::Image2MouseDown(int x, int y)
{
    guarded([&] { m_palette.Image2MouseDown(x, y); });
}

void TForm1::Image2MouseUp(int x, int y)
{
    guarded([&] { m_palette.Image2MouseUp(x, y); });
}

void TForm1::Image3MouseDown(int x, int y)
{
    guarded([&] { m_palette.Image3MouseDown(x, y); });
}

void TForm1::Image3MouseMove(int x, int y)
{
    guarded([&] { m_palette.Image3MouseMove(x, y); });
}

void TForm1::Image3MouseUp(int x, int y)
{
    guarded([&] { m_palette.Image3MouseUp(x, y); });
}

void TForm1::TrackBar1Change()
{
    guarded([this] { m_palette.TrackBar1Change(TrackBar1->position()); });
}

void TForm1::TrackBar2Change()
{
    guarded([this] { m_palette.TrackBar2Change(TrackBar2->position()); });
}

void TForm1::TrackBar3Change()
{
    guarded([this] { m_palette.TrackBar3Change(TrackBar3->position()); });
}

void TForm1::Button1Click()
{
    guarded([this] { m_palette.Button1Click(); });
}

void TForm1::Button2Click()
{
    guarded([this] { m_palette.Button2Click(); });
}

void TForm1::Button4Click()
{
    guarded([this] { m_palette.Button4Click(); });
}

void TForm1::Button10Click()
{
    guarded([this] { m_palette.Button10Click(); });
}

void TForm1::Oldtarselportraitmode1Click()
{
    // Qt has already flipped the check mark of the checkable item; the editor
    // flips the setting, and the check mark is made to show it.
    guarded([this] { m_palette.Oldtarselportraitmode1Click(); });
    Oldtarselportraitmode1->setChecked(m_session.oldTarselPortraitMode());
}

void TForm1::syncModeCaptions()
{
    using huevane::ModeButton;
    const std::pair<QPushButton*, ModeButton> buttons[3] = {{Button1, ModeButton::ColorEdit},
                                                            {Button2, ModeButton::CopySingle},
                                                            {Button4, ModeButton::CopyRow}};
    for (const auto& [button, mode] : buttons) {
        const bool bold = m_palette.boldButton() == mode;
        if (button->font().bold() != bold) {
            QFont font = button->font();
            font.setBold(bold);
            button->setFont(font);
        }
    }
}
