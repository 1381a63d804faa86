/*
 * Sets the fixed tooltips of the buttons, pictures and script list in one pass. The texts describe
 * gestures that other methods carry out, such as the Alt+press handled by Image1MouseDown() and
 * the double-click handled by Image4DblClick(), so a changed gesture needs its text changed here
 * too. The colour sliders are left to showSliderTips(), as their tips contain the current value.
 */
#include "app/image_view.h"
#include "app/tform1.h"

#include <QListWidget>
#include <QPushButton>

// The widgets must exist by now; Image9, for one, is created in buildZoomPanel().
void TForm1::giveToolTips()
{
    Button1->setToolTip(QStringLiteral(
        "Press on a colour and release on a palette row to show the sheet in that palette"));
    Button2->setToolTip(QStringLiteral("Drag from one colour to another to copy it"));
    Button4->setToolTip(
        QStringLiteral("Drag from one palette row to another to copy all its 16 colours"));
    Button10->setToolTip(QStringLiteral("Return every pixel of the sheet to palette 0"));
    Button5->setToolTip(QStringLiteral("Search the scripts folder again"));
    Button6->setToolTip(
        QStringLiteral("Compose the last script again, read anew, on the sheet as it is now"));
    Button7->setToolTip(QStringLiteral("Write the demo picture to a BMP file"));
    Image1->setToolTip(QStringLiteral("Alt+press on a pixel to select the colour that paints it"));
    Image2->setToolTip(QStringLiteral(
        "Press to select a colour; the release acts by the mode (Color Edit, Copy Single, "
        "Copy Row)"));
    Image3->setToolTip(QStringLiteral("Press or drag to give the selected colour the one here"));
    Image4->setToolTip(
        QStringLiteral("The selected colour: double-click to set it by number or hex code"));
    Image9->setToolTip(QStringLiteral(
        "Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification"));
    ListBox2->setToolTip(QStringLiteral("Choose a script to compose its demo picture"));
}
