#pragma once

#include "app/panel_dragger.h"
#include "editor/demo_runner.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "editor/zoom_view.h"
#include "model/demo/demo_composer.h"
#include "model/version.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <memory>

class Dialogs;
class ImageView;
class TrackBarWidget;
class ValueLabel;
class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QUndoView;

// The main window. Its components carry the names of the window's design as
// object names, and its handlers keep the design's names too; each handler is
// one call into the editor (the session and the colour editor) or the demo
// composer. What the editor changes reaches the components through its
// signals.
//
// Every handler is entered through one error boundary (handle): a failure is
// shown in a message box and the event loop goes on.
//
// The caption names the open sheet and marks unsaved changes; before they
// would be lost (Exit, the close button, File › Open, a sheet dropped on the
// window) the window asks whether to save them.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Huevane v" HUEVANE_VERSION;

    explicit TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The editing session, for tests and measurements that read the document.
    const huevane::SheetSession& session() const { return m_session; }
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
    void buildMenu();
    void buildPalettePanel();
    void buildScriptsAndDemoPanels();
    void buildHistoryPanel();
    // Connects each subsystem's controls to its handlers, and the editor's
    // signals to the components that show its state.
    void wireShell();
    void wirePalette();
    void wireDemo();
    void wireHistory();
    void reportError(const QString& text);

    // What the editor shows, copied to the components.
    void showPictures();
    void showSheetSize();
    void showColor();
    void showMode(huevane::EditMode mode);
    // The caption: the window's name, the open sheet and "*" for unsaved
    // changes.
    void showFileState();
    // Undo and Redo enabled and named after their steps.
    void showUndoState();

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

    // Palette editing (tform1_palette.cpp). The pointer handlers take the
    // pointer in the component's own coordinates.
    void Image2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image2MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image3MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Image3MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar1MouseDown();
    void TrackBar2MouseDown();
    void TrackBar3MouseDown();
    void TrackBar1MouseUp();
    void TrackBar2MouseUp();
    void TrackBar3MouseUp();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button10Click();
    void Oldtarselportraitmode1Click();

    // Demo scripts: catalogue, composition, export (tform1_demo.cpp).
    void RefreshDemoList();
    void Button5Click();
    void ListBox2DblClick();
    void DemoSpriteDraw(const QString& path);
    void Image5DblClick();
    // Refresh and the live demo.
    void Button6Click();
    void Livedemo1Click();
    void composeLiveDemo();
    void showDemo(huevane::DemoResult result);

    // The Zoom panel and picking from the sheet (tform1_zoom.cpp).
    void buildZoomPanel();
    void wireZoom();
    void showZoom();
    void Zoom1Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Image9MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image9MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Panel9Zoom(int steps);

    // Colours by number and palette files (tform1_palette_files.cpp).
    void wirePaletteFiles();
    void Image4DblClick();
    void Importpalette1Click();
    void Exportpalette1Click();
    void showSliderTips();
    // What each control does, in its tooltip.
    void giveToolTips();
    // Sizes the Demo panel to its picture in the room it has.
    void fitDemoPanel();

    // Components, under the names of the window's design.
    QWidget* Panel4 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    QFrame* Panel8 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    ImageView* Image1 = nullptr;
    ImageView* Image2 = nullptr;
    ImageView* Image3 = nullptr;
    ImageView* Image4 = nullptr;
    ImageView* Image7 = nullptr;
    // Shows Image7, and scrolls it where the Demo panel is cut short.
    QScrollArea* ScrollBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    ValueLabel* Label6 = nullptr;
    ValueLabel* Label7 = nullptr;
    ValueLabel* Label8 = nullptr;
    TrackBarWidget* TrackBar1 = nullptr;
    TrackBarWidget* TrackBar2 = nullptr;
    TrackBarWidget* TrackBar3 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QUndoView* ListBox3 = nullptr;
    QFrame* Panel9 = nullptr;
    QLabel* Label11 = nullptr;
    ImageView* Image9 = nullptr;
    QLabel* Label12 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Importpalette1 = nullptr;
    QAction* Exportpalette1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Converttonewtarsel1 = nullptr;
    QAction* Reverttooldtarsel1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QMenu* Settings1 = nullptr;
    QAction* Oldtarselportraitmode1 = nullptr;
    QAction* Livedemo1 = nullptr;
    QMenu* Windows1 = nullptr;
    QAction* Spritesheet1 = nullptr;
    QAction* Palette9 = nullptr;
    QAction* History1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Scripts1 = nullptr;
    QAction* About1 = nullptr;

    std::unique_ptr<Dialogs> m_dialogs;
    huevane::SheetSession m_session;
    huevane::PaletteEditor m_palette{m_session};
    huevane::DemoRunner m_demo{m_session};
    huevane::ZoomView m_zoom{m_session};
    PanelDragger m_panelDragger;
    // The composed picture, and the image that shows its pixels in Image7
    // (null until a run has composed one).
    huevane::Picture m_composedPicture;
    QImage m_demoPicture;
    bool m_demoComposed = false;
    // The picture size the Demo panel was last laid out for: at start-up the
    // design's 256 × 488, which gives the panel's 261 × 528.
    QSize m_demoPanelPicture{256, 488};
    QString m_StartDir;
    QString m_startupSheet;
    bool m_shownOnce = false;
};

#include "model/huevane_error.h"

template <class... Params, class... Args>
void TForm1::handle(void (TForm1::*handler)(Params...), Args&&... args)
{
    try {
        (this->*handler)(std::forward<Args>(args)...);
    } catch (const huevane::HuevaneError& e) {
        reportError(e.text());
    } catch (const std::bad_alloc&) {
        reportError(QStringLiteral("Out of memory."));
    } catch (const std::exception& e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

template <class Sender, class Signal, class... Params>
void TForm1::on(Sender* sender, Signal signal, void (TForm1::*handler)(Params...))
{
    connect(sender, signal, this, [this, handler](Params... args) { handle(handler, args...); });
}
