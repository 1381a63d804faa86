#pragma once

#include "app/panel_dragger.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "model/demo_composer.h"
#include "model/version.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <memory>

class Dialogs;
class ImageView;
class PointerRelay;
class TrackBarWidget;
class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

// The main window. It holds every control of the tool and turns pointer, menu
// and button events into calls on the core (the document session, the colour
// editor, the demo composer); after each it shows what the core produced.
// Every handler runs through one error boundary: a failure is shown in a
// message box and the event loop goes on.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Huevane v" HUEVANE_VERSION;

    explicit TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    huevane::SheetSession& session() { return m_session; }
    huevane::PaletteEditor& paletteEditor() { return m_palette; }
    const QString& StartDir() const { return m_StartDir; }
    bool StartupOpen() const { return m_StartupOpen; }

    // Components, under the names of the window's design.
    QWidget* Panel4 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    ImageView* Image1 = nullptr;
    ImageView* Image2 = nullptr;
    ImageView* Image3 = nullptr;
    ImageView* Image4 = nullptr;
    ImageView* Image7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    TrackBarWidget* TrackBar1 = nullptr;
    TrackBarWidget* TrackBar2 = nullptr;
    TrackBarWidget* TrackBar3 = nullptr;
    QListWidget* ListBox2 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Converttonewtarsel1 = nullptr;
    QAction* Reverttooldtarsel1 = nullptr;
    QMenu* Settings1 = nullptr;
    QAction* Oldtarselportraitmode1 = nullptr;
    QMenu* Windows1 = nullptr;
    QAction* Spritesheet1 = nullptr;
    QAction* Palette9 = nullptr;
    QAction* History1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Scripts1 = nullptr;
    QAction* About1 = nullptr;

    // Shell.
    void FormCreate();
    void FormResize();
    void FormShow();
    void FormActivate();
    void Spritesheet1Click();
    void Palette9Click();
    void Exit1Click();
    void About1Click();

    // Opening and saving.
    void OpenRequest();
    void Open1Click();
    void SaveClick();

    // Palette editing: grid selection, sliders, picker, edit modes, the
    // palette-bank preview (tform1_palette.cpp).
    void Image2MouseDown(int x, int y);
    void Image2MouseUp(int x, int y);
    void Image3MouseDown(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp(int x, int y);
    // Pass the slider's position after the user's work on it to the editor.
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button10Click();
    void Oldtarselportraitmode1Click();
    // Shows the caption of the current edit mode's button in bold.
    void syncModeCaptions();

    // Demo scripts: catalogue, composition, export (tform1_demo.cpp).
    void RefreshDemoList();
    void Button5Click();
    void ListBox2DblClick();
    void DemoSpriteDraw(const QString& path);
    void Image5DblClick();
    // The picture Image7 shows: null until a run has composed one.
    const QImage& demoPicture() const { return m_demoPicture; }

    // Floating panels and the band conversion (tform1_panels.cpp).
    void Converttonewtarsel1Click();
    void Reverttooldtarsel1Click();
    // The title labels: press (any button), move and release, with the pointer
    // in the label's coordinates.
    void Label1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Label1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label2MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Label2MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label5MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label5MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Label5MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label9MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Label9MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Label9MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    const PanelDragger& panelDragger() const { return m_panelDragger; }

    // Runs handler; a failure is reported in a message box and goes no further.
    template <class Handler> void guarded(Handler&& handler);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    void buildPalettePanel();
    void buildScriptsAndDemoPanels();
    // Connects each subsystem's controls to its handlers.
    void wirePalette();
    void wireDemo();
    void wirePanels();
    void reportError(const QString& text);
    // Shows what the core holds now: pictures, sizes, sliders, labels.
    void syncView();

    std::unique_ptr<Dialogs> m_dialogs;
    huevane::SheetSession m_session;
    huevane::PaletteEditor m_palette{m_session};
    huevane::DemoComposer m_demoComposer;
    // The composed picture, and the image that shows its pixels in Image7.
    huevane::Picture m_composedPicture;
    QImage m_demoPicture;
    bool m_demoComposed = false;
    QString m_StartDir;
    bool m_StartupOpen = false;
    bool m_activatedOnce = false;
    PanelDragger m_panelDragger;
};

#include "model/huevane_error.h"

template <class Handler> void TForm1::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const huevane::HuevaneError& e) {
        reportError(e.text());
    } catch (const std::bad_alloc&) {
        reportError(QStringLiteral("Out of memory."));
    } catch (const std::exception& e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
    syncView();
}
