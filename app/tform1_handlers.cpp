// SPDX-License-Identifier: MIT
// The window's handlers under the names of its design: each is one call into
// the editor (the session, the colour editor, the zoom, the demo runner) or a
// panel, entered through the error boundary.

#include "app/about.h"
#include "app/colour_tool_parts.h"
#include "app/demo_panel.h"
#include "app/dialogs.h"
#include "app/history_panel.h"
#include "app/palette_panel.h"
#include "app/recovery_prompt.h"
#include "app/save_target.h"
#include "app/scripts_panel.h"
#include "app/sheet_panel.h"
#include "app/tform1.h"
#include "app/zoom_panel.h"
#include "editor/model_text.h"
#include "model/io/safe_file.h"
#include "model/palette/palette_file.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

using huevane::Channel;
using huevane::EditMode;

namespace {

// QColor's alpha is left at its default, fully opaque. Image4DblClick makes the way back with
// makeColor.
QColor toQColor(huevane::ColorValue c)
{
    return QColor(huevane::redOf(c), huevane::greenOf(c), huevane::blueOf(c));
}

} // namespace

// The shell.

void TForm1::FormCreate()
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false for a
    // panel whose window is not on screen yet, and would clear the mark.
    Spritesheet1->setChecked(!m_sheetPanel->isHidden());
    Palette9->setChecked(!m_palettePanel->isHidden());
    Scripts1->setChecked(!m_scriptsPanel->isHidden());
    Demo1->setChecked(!m_demoPanel->isHidden());
    History1->setChecked(!m_historyPanel->isHidden());
    Zoom1->setChecked(!m_zoomPanel->isHidden());
    // Must be set before RefreshDemoList, which looks for the scripts through scriptsFolder, and
    // that reads m_StartDir.
    m_StartDir = QDir::currentPath();
    RefreshDemoList();
}

void TForm1::FormResize()
{
    // ScrollBox2 keeps Panel4 as large as the client area, and no smaller
    // than the layout.
}

void TForm1::FormShow()
{
    m_session.refresh();
}

void TForm1::FormActivate()
{
    // Unsaved changes that a crash left are offered back before anything
    // else; a sheet recovered is the one the window starts with.
    if (recoverAtStart(*m_dialogs, m_session, m_recovery, this))
        return;
    // A sheet named on the command line is opened instead of asking; when it
    // is refused, its message comes first and then the question.
    if (!m_startupSheet.isEmpty())
        handle(&TForm1::openSheet, m_startupSheet);
    // The session is asked, not the outcome of the call above, so a start with no sheet named and
    // one whose sheet was refused both end in the question.
    if (!m_session.isOpen())
        OpenRequest(true);
}

// The answer goes back through canClose. closeEvent sets it to false beforehand, so an exception
// thrown here leaves the window open.
void TForm1::FormCloseQuery(bool& canClose)
{
    canClose = mayDropDocument();
}

void TForm1::Spritesheet1Click()
{
    togglePanel(Spritesheet1, m_sheetPanel);
}

void TForm1::Palette9Click()
{
    togglePanel(Palette9, m_palettePanel);
}

void TForm1::History1Click()
{
    togglePanel(History1, m_historyPanel);
}

void TForm1::Zoom1Click()
{
    togglePanel(Zoom1, m_zoomPanel);
    m_zoomPanel->showZoom();
}

void TForm1::Scripts1Click()
{
    togglePanel(Scripts1, m_scriptsPanel);
}

void TForm1::Demo1Click()
{
    togglePanel(Demo1, m_demoPanel);
}

// The state is read once, before either change, and the mark is set outright, so it agrees with
// the panel even if Qt has flipped it already. For a hidden panel, visible is false: the item is
// checked and the panel shown.
void TForm1::togglePanel(QAction* item, QWidget* panel)
{
    const bool visible = !panel->isHidden();
    item->setChecked(!visible);
    panel->setVisible(!visible);
}

// close() leads to closeEvent and so to the question about unsaved changes; nothing has to be
// asked here.
void TForm1::Exit1Click()
{
    close();
}

void TForm1::About1Click()
{
    m_dialogs->about(this, tr("About"), aboutText());
}

// Opening and saving.

void TForm1::Open1Click()
{
    OpenRequest(false);
}

// With startup true, a cancelled file dialog closes the window, as there is no sheet to go back
// to; with false it changes nothing.
void TForm1::OpenRequest(bool startup)
{
    // Asked before the file dialog, so a "no" here leaves the sheet as it is and no file is chosen
    // in vain.
    if (!mayDropDocument())
        return;
    // Only BMP files can be sheets; "All files" for a sheet named otherwise.
    const QStringList filters = {tr("Sprite sheets (*.bmp)"), tr("All files (*)")};
    const std::optional<QString> chosen =
        m_dialogs->openFile(this, tr("Open Sheet"), dialogFolder(QStringLiteral("open")), filters);
    if (chosen) {
        // The folder is kept first, so the next dialog starts there even if openSheet throws.
        keepDialogFolder(QStringLiteral("open"), *chosen);
        openSheet(*chosen);
    } else if (startup) {
        close();
    }
}

void TForm1::openSheet(const QString& path)
{
    m_session.openSheet(path);
}

// The path has passed droppedSheet, and dropEvent runs this from a timer once the drop is over.
// The same question is asked as for Open.
void TForm1::FormDragDrop(const QString& path)
{
    if (mayDropDocument())
        openSheet(path);
}

void TForm1::SaveClick()
{
    m_session.save();
}

void TForm1::SaveAs1Click()
{
    m_session.requireOpen(tr("Save As"));
    const QString folder =
        QFileInfo(huevane::toQString(m_session.document().path())).absolutePath();
    // Allowed lets the sheet be saved over its own file, which the exports refuse. The open
    // sheet's path is needed both for the starting folder and for this comparison, hence
    // requireOpen first.
    const std::optional<QString> path = huevane::confirmedSaveTarget(
        *m_dialogs, this,
        m_dialogs->saveFile(this, tr("Save Sheet As"), folder, {tr("Bitmaps (*.bmp)")},
                            QStringLiteral("bmp")),
        huevane::toQString(m_session.document().path()), huevane::OverOpenSheet::Allowed);
    if (path)
        m_session.saveAs(*path);
}

// True means that the sheet in the window may be replaced or closed: it has no unsaved changes,
// they were saved just now, or the user gave them up. Open, a drop and closing the window all pass
// through here.
bool TForm1::mayDropDocument()
{
    if (!m_session.isModified())
        return true;
    const QString name = QFileInfo(huevane::toQString(m_session.document().path())).fileName();
    switch (m_dialogs->askSaveChanges(this, tr("Save changes to %1?").arg(name))) {
    case SaveChangesAnswer::Save:
        // Save's success is read from isModified afterwards. A save that failed leaves the changes
        // unsaved, so the result is false and the sheet stays.
        handle(&TForm1::SaveClick);
        return !m_session.isModified();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::Undo1Click()
{
    m_session.undo();
}

void TForm1::Redo1Click()
{
    m_session.redo();
}

void TForm1::Converttonewtarsel1Click()
{
    m_session.convertToNewLayout();
}

void TForm1::Reverttooldtarsel1Click()
{
    m_session.revertToOldLayout();
}

void TForm1::Importpalette1Click()
{
    m_session.requireOpen(tr("Import palette"));
    const std::optional<QString> path =
        m_dialogs->openFile(this, tr("Import Palette"),
                            dialogFolder(QStringLiteral("importPalette")), paletteFilesToOpen());
    if (path) {
        keepDialogFolder(QStringLiteral("importPalette"), *path);
        // The file is read in full before importPalette is called, so a file that readRowPalette
        // refuses by throwing leaves the palette untouched.
        m_palette.importPalette(huevane::toQList(huevane::readRowPalette(huevane::toUtf8(*path))));
    }
}

void TForm1::Exportpalette1Click()
{
    m_session.requireOpen(tr("Export palette"));
    const std::optional<QString> path = huevane::confirmedSaveTarget(
        *m_dialogs, this,
        m_dialogs->saveFile(this, tr("Export Palette"),
                            dialogFolder(QStringLiteral("exportPalette")), paletteFilesToSave(),
                            defaultPaletteExtension()),
        huevane::toQString(m_session.document().path()), huevane::OverOpenSheet::Refused);
    if (path) {
        keepDialogFolder(QStringLiteral("exportPalette"), *path);
        // Only the selected row is written, and it is asked for after the dialog has closed.
        // Export colour table passes no row.
        m_session.exportPalette(m_palette.selectedRow(), *path);
    }
}

void TForm1::Oldtarselportraitmode1Click()
{
    // Qt has already flipped the check mark of the checkable item.
    m_session.setOldPortraitLayout(Oldtarselportraitmode1->isChecked());
}

void TForm1::Livedemo1Click()
{
    // Qt has already flipped the check mark of the checkable item.
    m_demo.setLive(Livedemo1->isChecked());
}

// Palette editing.

void TForm1::Image2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    // Despite its name, shift carries all the keyboard modifiers; selectionKeyOf turns them into
    // the kind of selection wanted.
    m_palette.pressGrid(x, y, selectionKeyOf(shift));
}

void TForm1::Image2KeySelect(int index)
{
    // A key pressed with no sheet open is passed over in silence, where the menu handlers would
    // call requireOpen.
    if (!m_session.isOpen())
        return;
    m_palette.selectEntry(index);
    m_session.refresh();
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

void TForm1::Image4DblClick()
{
    // The dialog starts from the selected colour. Cancelling returns nothing and enters no colour;
    // otherwise only red, green and blue are taken over, and any alpha is dropped.
    const std::optional<QColor> chosen =
        m_dialogs->chooseColor(this, toQColor(m_palette.selectedColor()));
    if (chosen)
        m_palette.enterColor(huevane::makeColor(chosen->red(), chosen->green(), chosen->blue()));
}

void TForm1::TrackBar1Change()
{
    // The value is read back from the panel, since the handler gets none. The three handlers
    // differ only in their channel.
    m_palette.setChannel(Channel::Red, m_palettePanel->position(Channel::Red));
}

void TForm1::TrackBar2Change()
{
    m_palette.setChannel(Channel::Green, m_palettePanel->position(Channel::Green));
}

void TForm1::TrackBar3Change()
{
    m_palette.setChannel(Channel::Blue, m_palettePanel->position(Channel::Blue));
}

// Press and release mark the two ends of a slider drag for the editor; the values in between come
// through the Change handlers.
void TForm1::TrackBarMouseDown(Channel channel)
{
    m_palette.pressSlider(channel);
}

void TForm1::TrackBarMouseUp(Channel channel)
{
    m_palette.releaseSlider(channel);
}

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

// This one goes to the session, unlike the three mode buttons, which go to the palette editor.
void TForm1::Button10Click()
{
    m_session.nullPalette();
}

// Picking from the sheet, and the Zoom panel.

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    // Alt and a press take the colour of the pixel under the pointer.
    if (shift.testFlag(Qt::AltModifier))
        m_palette.pickFromSheet(QPoint(x, y));
}

void TForm1::Image1MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_zoom.followSheetPointer(x, y);
}

void TForm1::Image9MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // The position is in the zoomed view, so sheetPoint turns it into a sheet pixel first. The
    // colour is then picked by the same call as Alt and a press on the sheet, but no key is needed
    // here.
    m_palette.pickFromSheet(m_zoom.sheetPoint(x, y));
}

void TForm1::Image9MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    m_zoom.followZoomPointer(x, y);
}

void TForm1::Panel9Zoom(int steps)
{
    m_zoom.zoomBy(steps);
}
