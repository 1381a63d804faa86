// SPDX-License-Identifier: MIT
#pragma once

#include "app/panel_dragger.h"
#include "editor/colour_tools.h"
#include "editor/demo_runner.h"
#include "editor/model_text.h"
#include "editor/palette_editor.h"
#include "editor/recovery_keeper.h"
#include "editor/settings_file.h"
#include "editor/sheet_session.h"
#include "editor/status_text.h"
#include "editor/translated_message.h"
#include "editor/zoom_view.h"
#include "model/huevane_error.h"
#include "model/version.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class DemoPanel;
class Dialogs;
class HistoryPanel;
class PalettePanel;
class PanelFrame;
class RecentMenu;
class WindowLayout;
class ScriptsPanel;
class SheetPanel;
class StatusLine;
class ZoomPanel;
class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;

// The main window. It holds the menus and the background panel (Panel4), on
// which it places the floating panels (one class each: SheetPanel,
// PalettePanel, ScriptsPanel, DemoPanel, HistoryPanel, ZoomPanel), and wires
// what they report to the editor (the session, the colour editor, the zoom and
// the demo runner) and what the editor changes back to the panels. The
// components carry the names of the window's design as object names, and the
// window keeps the design's handler names: each is one call into the editor
// or a panel.
//
// Every handler is entered through one error boundary (handle): a failure is
// shown in a message box and the event loop goes on.
//
// The caption names the open sheet and marks unsaved changes; before they
// would be lost (Exit, the close button, File › Open, a sheet dropped on the
// window) the window asks whether to save them. The status bar under the
// panels shows the selected entry, the sheet and the unsaved steps.
//
// The background panel is never smaller than the layout the window opens
// with: a smaller window scrolls it (ScrollBox2), so the panels keep their
// places instead of piling up.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Huevane v" HUEVANE_VERSION;

    explicit TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The editing session, for tests and measurements that read the document.
    const huevane::SheetSession& session() const { return m_session; }
    const huevane::ZoomView& zoom() const { return m_zoom; }
    // The sheet to open at start-up instead of asking (huevane SHEET).
    void setStartupSheet(const QString& path) { m_startupSheet = path; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs handler with args; a failure is reported in a message box and
    // goes no further.
    template <class... Params, class... Args>
    void handle(void (TForm1::*handler)(Params...), Args&&... args);
    // Connects signal of sender to handler, entered through handle. The
    // handler takes the first of the signal's arguments, or none.
    template <class Sender, class Signal, class... Params>
    void on(Sender* sender, Signal signal, void (TForm1::*handler)(Params...));

    void buildWindow();
    // The menu bar, one menu after the other, in the bar's order.
    void buildMenu();
    void buildFileMenu();
    void buildEditMenu();
    void buildColoursMenu();
    void buildSettingsMenu();
    void buildWindowsMenu();
    // Lets panel be dragged by its title; fitToRoom, if given, sizes it to
    // the room it has on the background panel.
    void makeDraggable(PanelFrame* panel, std::function<void()> fitToRoom = {});
    // Connects what each panel and menu item reports to its handlers, and the
    // editor's signals to the panels that show its state.
    void wireMenu();
    void wireSheet();
    void wirePalette();
    void wireDemo();
    void wireHistory();
    void wireZoom();
    void wireColours();
    void wireStatus();
    // The kept settings taken up (layout, settings items, zoom, recent
    // sheets) and what changes them wired.
    void wireSettings();
    void reportError(const QString& text);
    // A script's failure: the message as it came, and beneath it the script's
    // name and, when withLine, the line it failed at.
    void reportScriptError(const huevane::HuevaneError& error, const QString& path, bool withLine);

    // The caption: the window's name, the open sheet and "*" for unsaved
    // changes.
    void showFileState();
    // Undo and Redo enabled and named after their steps.
    void showUndoState();
    void showStatus();
    // Whether the states are to wait for the editor's open batch of writes.
    bool waitForBatch();

    // Shell.
    void FormCreate();
    void FormResize();
    void FormShow();
    void FormActivate();
    void Spritesheet1Click();
    void Palette9Click();
    void Scripts1Click();
    void Exit1Click();
    void About1Click();
    void History1Click();
    void Zoom1Click();
    void Demo1Click();
    void FormCloseQuery(bool& canClose);
    // Shows or hides panel; item's check mark follows.
    void togglePanel(QAction* item, QWidget* panel);

    // Opening and saving. At start-up a cancelled open request closes the window.
    void OpenRequest(bool startup);
    void Open1Click();
    void SaveClick();
    void SaveAs1Click();
    void FormDragDrop(const QString& path);
    void openSheet(const QString& path);
    // With unsaved changes, asks whether to save them: true when the document
    // may go (saved or discarded), false on Cancel or when the save failed,
    // whose message is shown.
    bool mayDropDocument();
    void Undo1Click();
    void Redo1Click();
    void Converttonewtarsel1Click();
    void Reverttooldtarsel1Click();
    void Importpalette1Click();
    void Exportpalette1Click();
    void Oldtarselportraitmode1Click();
    void Livedemo1Click();
    void Scriptsfolder1Click();

    // What the window keeps between runs: the recent sheets, the layout, the
    // settings items, the zoom and each file dialog's last folder.
    void OpenRecent1Click(const QString& path);
    void Clearlist1Click();
    void Resetlayout1Click();
    void storeSettings();
    // The folder a file dialog starts in: the one it was last left in, kept
    // between runs, else the working folder.
    QString dialogFolder(const QString& dialog) const;
    void keepDialogFolder(const QString& dialog, const QString& chosen);
    // The folder chosen in Settings › "Scripts folder...", kept between runs;
    // empty until one is chosen.
    QString chosenScriptsFolder() const;
    void keepScriptsFolder(const QString& folder);

    // Palette editing. The pointer handlers take the pointer in the
    // component's own coordinates; the slider handlers serve TrackBar1 (red),
    // TrackBar2 (green) and TrackBar3 (blue).
    void Image2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image2MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image3MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Image3MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image4DblClick();
    void Image2KeySelect(int index);
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBarMouseDown(huevane::Channel channel);
    void TrackBarMouseUp(huevane::Channel channel);
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button10Click();

    // Demo scripts: catalogue, composition, export.
    void RefreshDemoList();
    void Button5Click();
    void ListBox2DblClick();
    void DemoSpriteDraw(const QString& path);
    void Image5DblClick();
    void Button6Click();
    // The scripts folder: the one chosen, else the first found.
    QString scriptsFolder() const;
    void composeLiveDemo();
    void showDemo(huevane::DemoResult result);

    // Picking from the sheet, and the Zoom panel.
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Image9MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image9MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Panel9Zoom(int steps);

    // The palette tools: the Colours menu, the clipboard, the whole colour
    // table, and Esc on the selection (tform1_colours.cpp).
    void Adjust1Click();
    void Ramp1Click();
    void Swap1Click();
    void Copy1Click();
    void Paste1Click();
    void Importcolourtable1Click();
    void Exportcolourtable1Click();
    void Selectanchor1Click();
    // Ramp and Swap enabled as the selection allows.
    void showColoursState();

    // The background panel and the panels on it, under the design's names
    // in their object names.
    QScrollArea* ScrollBox2 = nullptr;
    QWidget* Panel4 = nullptr;
    PalettePanel* m_palettePanel = nullptr; // Panel2
    SheetPanel* m_sheetPanel = nullptr;     // Panel1
    ScriptsPanel* m_scriptsPanel = nullptr; // Panel6
    DemoPanel* m_demoPanel = nullptr;       // Panel7
    HistoryPanel* m_historyPanel = nullptr; // Panel8
    ZoomPanel* m_zoomPanel = nullptr;       // Panel9
    StatusLine* m_status = nullptr;         // StatusBar1
    std::optional<huevane::StatusFacts> m_shownStatus;
    // The undo captions and the status bar wait for the editor's batch of
    // writes (a picker report's three) to close, and are shown once then.
    bool m_statesWaitForBatch = false;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QMenu* OpenRecent1 = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Importpalette1 = nullptr;
    QAction* Exportpalette1 = nullptr;
    QAction* Importcolourtable1 = nullptr;
    QAction* Exportcolourtable1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Converttonewtarsel1 = nullptr;
    QAction* Reverttooldtarsel1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QMenu* Colours1 = nullptr;
    QAction* Adjust1 = nullptr;
    QAction* Ramp1 = nullptr;
    QAction* Swap1 = nullptr;
    QAction* Selectanchor1 = nullptr;
    QMenu* Settings1 = nullptr;
    QAction* Oldtarselportraitmode1 = nullptr;
    QAction* Livedemo1 = nullptr;
    QAction* Scriptsfolder1 = nullptr;
    QAction* Resetlayout1 = nullptr;
    QMenu* Windows1 = nullptr;
    QAction* Spritesheet1 = nullptr;
    QAction* Palette9 = nullptr;
    QAction* History1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Scripts1 = nullptr;
    QAction* Demo1 = nullptr;
    QAction* About1 = nullptr;

    std::unique_ptr<Dialogs> m_dialogs;
    huevane::SettingsFile m_settings;
    RecentMenu* m_recentMenu = nullptr;
    std::unique_ptr<WindowLayout> m_layout;
    huevane::SheetSession m_session;
    // The recovery copy of the sheet while it has unsaved changes.
    huevane::RecoveryKeeper m_recovery{m_session, huevane::RecoveryStore()};
    huevane::PaletteEditor m_palette{m_session};
    huevane::ColourTools m_tools{m_session, m_palette};
    huevane::DemoRunner m_demo{m_session};
    huevane::ZoomView m_zoom{m_session};
    PanelDragger m_panelDragger;
    QString m_StartDir;
    // The script whose picture the Demo panel shows; empty before the first.
    QString m_shownScript;
    QString m_startupSheet;
    bool m_shownOnce = false;
};

template <class... Params, class... Args>
void TForm1::handle(void (TForm1::*handler)(Params...), Args&&... args)
{
    try {
        (this->*handler)(std::forward<Args>(args)...);
    } catch (const huevane::HuevaneError& e) {
        reportError(huevane::translatedMessage(e));
    } catch (const std::bad_alloc&) {
        reportError(TForm1::tr("Out of memory."));
    } catch (const std::exception& e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

template <class Sender, class Signal, class... Params>
void TForm1::on(Sender* sender, Signal signal, void (TForm1::*handler)(Params...))
{
    connect(sender, signal, this, [this, handler](Params... args) { handle(handler, args...); });
}
