/*
 * Makes four panels draggable by their title labels and hooks up the two tarsel menu items. Each
 * panel is registered with m_panelDragger under a string key, and a relay on its label then turns
 * pointer events into the form's down, move and up handlers, which pass the same key on. The label
 * events and both menu items run inside guarded(), while the menu handlers themselves only forward
 * to m_session.
 */
#include "app/pointer_relay.h"
#include "app/tform1.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

namespace {

// These keys tie a panel's registration to its press and move calls. A handler that used another
// panel's key would address the wrong panel.
const QString kSpritesheet = QStringLiteral("spritesheet");
const QString kPalette = QStringLiteral("palette");
const QString kScripts = QStringLiteral("scripts");
const QString kDemo = QStringLiteral("demo");

using DownHandler = void (TForm1::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int);
using MoveHandler = void (TForm1::*)(Qt::KeyboardModifiers, int, int);

// Relays a title label's pointer events, captured while a button is held, to
// the form's three handlers of that label.
void wireTitle(TForm1* form, QLabel* label, DownHandler down, MoveHandler move, DownHandler up)
{
    // The member pointers are captured by value because wireTitle() has returned long before the
    // first event arrives. With form as the context object, Qt drops the connections when the form
    // is destroyed.
    auto* relay = new PointerRelay(label);
    QObject::connect(relay, &PointerRelay::down, form,
                     [form, down](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                         form->guarded([&] { (form->*down)(b, m, x, y); });
                     });
    QObject::connect(relay, &PointerRelay::move, form,
                     [form, move](Qt::KeyboardModifiers m, int x, int y) {
                         form->guarded([&] { (form->*move)(m, x, y); });
                     });
    QObject::connect(relay, &PointerRelay::up, form,
                     [form, up](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                         form->guarded([&] { (form->*up)(b, m, x, y); });
                     });
}

} // namespace

void TForm1::wirePanels()
{
    // Registered before the labels are wired, so that every key the handlers pass is already known
    // to the dragger.
    m_panelDragger.addPanel(kSpritesheet, Panel1);
    m_panelDragger.addPanel(kPalette, Panel2);
    m_panelDragger.addPanel(kScripts, Panel6);
    m_panelDragger.addPanel(kDemo, Panel7);
    wireTitle(this, Label1, &TForm1::Label1MouseDown, &TForm1::Label1MouseMove,
              &TForm1::Label1MouseUp);
    wireTitle(this, Label2, &TForm1::Label2MouseDown, &TForm1::Label2MouseMove,
              &TForm1::Label2MouseUp);
    wireTitle(this, Label5, &TForm1::Label5MouseDown, &TForm1::Label5MouseMove,
              &TForm1::Label5MouseUp);
    wireTitle(this, Label9, &TForm1::Label9MouseDown, &TForm1::Label9MouseMove,
              &TForm1::Label9MouseUp);

    // The nested lambda puts the handler inside guarded(), which a direct connection to the slot
    // would bypass.
    connect(Converttonewtarsel1, &QAction::triggered, this,
            [this] { guarded([this] { Converttonewtarsel1Click(); }); });
    connect(Reverttooldtarsel1, &QAction::triggered, this,
            [this] { guarded([this] { Reverttooldtarsel1Click(); }); });
}

void TForm1::Converttonewtarsel1Click()
{
    m_session.Converttonewtarsel1Click();
}

void TForm1::Reverttooldtarsel1Click()
{
    m_session.Reverttooldtarsel1Click();
}

void TForm1::Label1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // The button and modifiers are ignored, so a press of whichever button the relay reports
    // reaches the dragger.
    m_panelDragger.press(kSpritesheet, x, y);
}

void TForm1::Label1MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    // Forwarded without asking whether a press came first; whether a move counts is left to the
    // dragger.
    m_panelDragger.move(kSpritesheet, x, y);
}

void TForm1::Label1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // Takes neither key nor position: the end of a drag is the same call for all four labels.
    m_panelDragger.release();
}

void TForm1::Label2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_panelDragger.press(kPalette, x, y);
}

void TForm1::Label2MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_panelDragger.move(kPalette, x, y);
}

void TForm1::Label2MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    m_panelDragger.release();
}

void TForm1::Label5MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_panelDragger.press(kScripts, x, y);
}

void TForm1::Label5MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_panelDragger.move(kScripts, x, y);
}

void TForm1::Label5MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    m_panelDragger.release();
}

void TForm1::Label9MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    m_panelDragger.press(kDemo, x, y);
}

void TForm1::Label9MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_panelDragger.move(kDemo, x, y);
}

void TForm1::Label9MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    m_panelDragger.release();
}
