// SPDX-License-Identifier: MIT
#include "app/tform1.h"

#include "app/accessible_parts.h"
#include "app/after_first_paint.h"
#include "app/demo_panel.h"
#include "app/dialogs.h"
#include "app/font_config_preload.h"
#include "app/history_panel.h"
#include "app/memory_preload.h"
#include "app/palette_panel.h"
#include "app/panel_focus.h"
#include "app/recent_menu.h"
#include "app/screen_fit.h"
#include "app/scripts_panel.h"
#include "app/sheet_panel.h"
#include "app/status_line.h"
#include "app/window_font.h"
#include "app/window_layout.h"
#include "app/zoom_panel.h"
#include "editor/model_text.h"
#include "editor/status_text.h"
#include "model/huevane_error.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>

using huevane::Channel;

namespace {

QAction* makeItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* makeMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The one local .bmp file that a drop carries; anything else is no sheet.
std::optional<QString> droppedSheet(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl& url = data->urls().constFirst();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

} // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(std::move(dialogs))
{
    installAccessibleParts();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    buildMenu();
    buildWindow();
    wireMenu();
    wireSheet();
    wirePalette();
    wireDemo();
    wireHistory();
    wireZoom();
    wireStatus();
    wireColours();
    FormCreate();
    wireSettings();
}

TForm1::~TForm1() = default;

void TForm1::buildWindow()
{
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAutoFillBackground(true);
    QPalette pal = Panel4->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    Panel4->setPalette(pal);
    // Every control takes the window's font from the background panel; the
    // menus keep the desktop's.
    Panel4->setFont(windowFont());
    // The layout's size: a smaller window scrolls it.
    Panel4->setMinimumSize(1073, 593);
    ScrollBox2 = new QScrollArea(this);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->setAccessibleName(tr("Panels"));
    ScrollBox2->setFrameShape(QFrame::NoFrame);
    // It draws no focus frame, so Tab passes it by; it still scrolls the
    // control that Tab reaches into view.
    ScrollBox2->setFocusPolicy(Qt::NoFocus);
    ScrollBox2->setWidgetResizable(true);
    ScrollBox2->setWidget(Panel4);
    setCentralWidget(ScrollBox2);

    // Created bottom to top: the stacking order of the panels at start-up.
    // The History and Zoom panels are hidden at start-up; Zoom, created last,
    // lies on top when shown.
    m_palettePanel = new PalettePanel(Panel4, m_session.view(), m_palette);
    m_sheetPanel = new SheetPanel(Panel4, m_session.view());
    m_scriptsPanel = new ScriptsPanel(Panel4);
    m_demoPanel = new DemoPanel(Panel4);
    m_historyPanel = new HistoryPanel(Panel4, m_session.history().stack());
    m_zoomPanel = new ZoomPanel(Panel4, m_zoom);

    // The panels are built while the font configuration loads beside them;
    // what measures texts waits for it. The first paint's memory is ready by
    // then too.
    FontConfigPreload::wait();
    MemoryPreload::release();
    m_palettePanel->fitTexts();
    m_status = new StatusLine(this);
    setStatusBar(m_status);

    // Initial position and size: the client area between the menu bar and the
    // status bar is Panel4's 1073 × 593. Where that does not fit the screen,
    // the window moves, and only then shrinks, as it appears.
    move(227, 131);
    resize(1073, 593 + menuBar()->sizeHint().height() + m_status->sizeHint().height());
    layout()->activate();
    // Laid out, the bars have their real heights.
    resize(width(), height() + 593 - ScrollBox2->height());
    layout()->activate();
    new ScreenFit(this);
}

void TForm1::buildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    buildFileMenu();
    buildEditMenu();
    buildColoursMenu();
    buildSettingsMenu();
    buildWindowsMenu();
    About1 = MainMenu1->addAction(tr("&About"));
    About1->setObjectName(QStringLiteral("About1"));
}

void TForm1::buildFileMenu()
{
    File1 = makeMenu(MainMenu1, "File1", tr("&File"));
    Open1 = makeItem(File1, "Open1", tr("&Open"));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenRecent1 = File1->addMenu(tr("Open &Recent"));
    OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
    Save = makeItem(File1, "Save", tr("&Save"));
    Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = makeItem(File1, "SaveAs1", tr("Save &As..."));
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Importpalette1 = makeItem(File1, "Importpalette1", tr("&Import palette..."));
    Exportpalette1 = makeItem(File1, "Exportpalette1", tr("&Export palette..."));
    Importcolourtable1 = makeItem(File1, "Importcolourtable1", tr("Import &colour table..."));
    Exportcolourtable1 = makeItem(File1, "Exportcolourtable1", tr("Export colour &table..."));
    Exit1 = makeItem(File1, "Exit1", tr("E&xit"));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm1::buildEditMenu()
{
    Edit1 = makeMenu(MainMenu1, "Edit1", tr("&Edit"));
    Converttonewtarsel1 = makeItem(Edit1, "Converttonewtarsel1", tr("&Convert to new tarsel"));
    Reverttooldtarsel1 = makeItem(Edit1, "Reverttooldtarsel1", tr("&Revert to old tarsel"));
    Edit1->addSeparator();
    Undo1 = makeItem(Edit1, "Undo1", tr("&Undo"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = makeItem(Edit1, "Redo1", tr("R&edo"));
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Edit1->addSeparator();
    Copy1 = makeItem(Edit1, "Copy1", tr("C&opy"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = makeItem(Edit1, "Paste1", tr("&Paste"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
}

void TForm1::buildColoursMenu()
{
    Colours1 = makeMenu(MainMenu1, "Colours1", tr("&Colours"));
    Adjust1 = makeItem(Colours1, "Adjust1", tr("&Adjust..."));
    Adjust1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    Ramp1 = makeItem(Colours1, "Ramp1", tr("&Ramp"));
    Swap1 = makeItem(Colours1, "Swap1", tr("&Swap"));
    // Esc leaves the anchor of the selection alone selected.
    Selectanchor1 = new QAction(this);
    Selectanchor1->setObjectName(QStringLiteral("Selectanchor1"));
    Selectanchor1->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(Selectanchor1);
}

void TForm1::buildSettingsMenu()
{
    Settings1 = makeMenu(MainMenu1, "Settings1", tr("&Settings"));
    Oldtarselportraitmode1 =
        makeItem(Settings1, "Oldtarselportraitmode1", tr("&Old tarsel portrait mode"));
    Oldtarselportraitmode1->setCheckable(true);
    Livedemo1 = makeItem(Settings1, "Livedemo1", tr("&Live demo"));
    Livedemo1->setCheckable(true);
    Settings1->addSeparator();
    Scriptsfolder1 = makeItem(Settings1, "Scriptsfolder1", tr("S&cripts folder..."));
    Resetlayout1 = makeItem(Settings1, "Resetlayout1", tr("&Reset layout"));
}

void TForm1::buildWindowsMenu()
{
    Windows1 = makeMenu(MainMenu1, "Windows1", tr("&Windows"));
    Spritesheet1 = makeItem(Windows1, "Spritesheet1", tr("&Spritesheet"));
    Palette9 = makeItem(Windows1, "Palette9", tr("&Palette"));
    History1 = makeItem(Windows1, "History1", tr("&History"));
    Zoom1 = makeItem(Windows1, "Zoom1", tr("&Zoom"));
    Scripts1 = makeItem(Windows1, "Scripts1", tr("S&cripts"));
    Demo1 = makeItem(Windows1, "Demo1", tr("&Demo"));
    for (QAction* item : {Spritesheet1, Palette9, History1, Zoom1, Scripts1, Demo1})
        item->setCheckable(true);
}

void TForm1::makeDraggable(PanelFrame* panel, std::function<void()> fitToRoom)
{
    m_panelDragger.attach(panel->title(), panel, std::move(fitToRoom));
}

void TForm1::wireMenu()
{
    on(Open1, &QAction::triggered, &TForm1::Open1Click);
    on(Save, &QAction::triggered, &TForm1::SaveClick);
    on(SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
    on(Importpalette1, &QAction::triggered, &TForm1::Importpalette1Click);
    on(Exportpalette1, &QAction::triggered, &TForm1::Exportpalette1Click);
    on(Exit1, &QAction::triggered, &TForm1::Exit1Click);
    on(Converttonewtarsel1, &QAction::triggered, &TForm1::Converttonewtarsel1Click);
    on(Reverttooldtarsel1, &QAction::triggered, &TForm1::Reverttooldtarsel1Click);
    on(Undo1, &QAction::triggered, &TForm1::Undo1Click);
    on(Redo1, &QAction::triggered, &TForm1::Redo1Click);
    on(Oldtarselportraitmode1, &QAction::triggered, &TForm1::Oldtarselportraitmode1Click);
    on(Livedemo1, &QAction::triggered, &TForm1::Livedemo1Click);
    on(Scriptsfolder1, &QAction::triggered, &TForm1::Scriptsfolder1Click);
    on(Resetlayout1, &QAction::triggered, &TForm1::Resetlayout1Click);
    on(Spritesheet1, &QAction::triggered, &TForm1::Spritesheet1Click);
    on(Palette9, &QAction::triggered, &TForm1::Palette9Click);
    on(History1, &QAction::triggered, &TForm1::History1Click);
    on(Zoom1, &QAction::triggered, &TForm1::Zoom1Click);
    on(Scripts1, &QAction::triggered, &TForm1::Scripts1Click);
    on(Demo1, &QAction::triggered, &TForm1::Demo1Click);
    on(About1, &QAction::triggered, &TForm1::About1Click);
}

void TForm1::wireSheet()
{
    makeDraggable(m_sheetPanel);
    on(m_sheetPanel, &SheetPanel::pressed, &TForm1::Image1MouseDown);
    on(m_sheetPanel, &SheetPanel::moved, &TForm1::Image1MouseMove);
    connect(&m_session, &huevane::SheetSession::picturesChanged, m_sheetPanel,
            &SheetPanel::showPictures);
    connect(&m_session, &huevane::SheetSession::picturesChanged, m_palettePanel,
            &PalettePanel::showGrid);
    connect(&m_session, &huevane::SheetSession::opened, m_sheetPanel, &SheetPanel::showSheetSize);
}

void TForm1::wirePalette()
{
    PalettePanel* panel = m_palettePanel;
    makeDraggable(panel);
    on(panel, &PalettePanel::gridPressed, &TForm1::Image2MouseDown);
    on(panel, &PalettePanel::gridReleased, &TForm1::Image2MouseUp);
    on(panel, &PalettePanel::pickerPressed, &TForm1::Image3MouseDown);
    on(panel, &PalettePanel::pickerMoved, &TForm1::Image3MouseMove);
    on(panel, &PalettePanel::pickerReleased, &TForm1::Image3MouseUp);
    on(panel, &PalettePanel::swatchDoubleClicked, &TForm1::Image4DblClick);
    on(panel, &PalettePanel::gridKeySelected, &TForm1::Image2KeySelect);
    connect(&m_session, &huevane::SheetSession::opened, panel, &PalettePanel::focusGrid);
    auto* nextPanel = new QShortcut(QKeySequence(Qt::Key_F6), this);
    auto* previousPanel = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    const auto cycle = [this](bool backwards) {
        focusNextPanel({m_palettePanel, m_scriptsPanel, m_demoPanel, m_historyPanel, m_zoomPanel},
                       backwards);
    };
    connect(nextPanel, &QShortcut::activated, this, [cycle] { cycle(false); });
    connect(previousPanel, &QShortcut::activated, this, [cycle] { cycle(true); });
    connect(panel, &PalettePanel::sliderChanged, this, [this](Channel channel) {
        static constexpr void (TForm1::*changes[3])() = {
            &TForm1::TrackBar1Change, &TForm1::TrackBar2Change, &TForm1::TrackBar3Change};
        handle(changes[int(channel)]);
    });
    on(panel, &PalettePanel::sliderPressed, &TForm1::TrackBarMouseDown);
    on(panel, &PalettePanel::sliderReleased, &TForm1::TrackBarMouseUp);
    on(panel, &PalettePanel::colorEditClicked, &TForm1::Button1Click);
    on(panel, &PalettePanel::copySingleClicked, &TForm1::Button2Click);
    on(panel, &PalettePanel::copyRowClicked, &TForm1::Button4Click);
    on(panel, &PalettePanel::nullPaletteClicked, &TForm1::Button10Click);
    connect(&m_palette, &huevane::PaletteEditor::colorChanged, panel, &PalettePanel::showColor);
    connect(&m_palette, &huevane::PaletteEditor::modeChanged, panel, &PalettePanel::showMode);
}

void TForm1::wireDemo()
{
    makeDraggable(m_scriptsPanel);
    // The Demo panel takes the room it finds where it is dropped, and when the
    // background panel changes size.
    makeDraggable(m_demoPanel, [this] { m_demoPanel->fitToRoom(); });
    // Every change of the selection, by pointer or keyboard, runs the script.
    on(m_scriptsPanel, &ScriptsPanel::scriptChosen, &TForm1::ListBox2DblClick);
    on(m_scriptsPanel, &ScriptsPanel::refreshClicked, &TForm1::Button5Click);
    on(m_demoPanel, &DemoPanel::saveClicked, &TForm1::Image5DblClick);
    on(m_demoPanel, &DemoPanel::refreshClicked, &TForm1::Button6Click);
    on(&m_demo, &huevane::DemoRunner::composeDue, &TForm1::composeLiveDemo);
    connect(&m_demo, &huevane::DemoRunner::liveChanged, Livedemo1, &QAction::setChecked);
}

void TForm1::wireHistory()
{
    makeDraggable(m_historyPanel);
    setAcceptDrops(true);
    const QUndoStack& stack = m_session.history().stack();
    connect(&stack, &QUndoStack::indexChanged, this, &TForm1::showUndoState);
    connect(&stack, &QUndoStack::cleanChanged, this, &TForm1::showUndoState);
    connect(&m_session.history(), &huevane::EditHistory::baseLabelChanged, m_historyPanel,
            &HistoryPanel::showBaseLabel);
    connect(&m_session, &huevane::SheetSession::fileStateChanged, this, &TForm1::showFileState);
    showUndoState();
}

void TForm1::wireZoom()
{
    makeDraggable(m_zoomPanel);
    on(m_zoomPanel, &ZoomPanel::pressed, &TForm1::Image9MouseDown);
    on(m_zoomPanel, &ZoomPanel::moved, &TForm1::Image9MouseMove);
    on(m_zoomPanel, &ZoomPanel::zoomed, &TForm1::Panel9Zoom);
    connect(&m_zoom, &huevane::ZoomView::changed, m_zoomPanel, &ZoomPanel::showZoom);
}

void TForm1::wireStatus()
{
    const QUndoStack& stack = m_session.history().stack();
    connect(&stack, &QUndoStack::indexChanged, this, &TForm1::showStatus);
    connect(&stack, &QUndoStack::cleanChanged, this, &TForm1::showStatus);
    connect(&m_session, &huevane::SheetSession::opened, this, &TForm1::showStatus);
    connect(&m_session, &huevane::SheetSession::documentChanged, this, &TForm1::showStatus);
    connect(&m_session, &huevane::SheetSession::fileStateChanged, this, &TForm1::showStatus);
    connect(&m_session, &huevane::SheetSession::portraitModeChanged, this, &TForm1::showStatus);
    connect(&m_palette, &huevane::PaletteEditor::selectionChanged, this, &TForm1::showStatus);
    connect(&m_session, &huevane::SheetSession::batchClosed, this, [this] {
        if (!std::exchange(m_statesWaitForBatch, false))
            return;
        showUndoState();
        showStatus();
    });
    // Another sheet may lie beside another scripts folder.
    connect(&m_session, &huevane::SheetSession::opened, this, [this] {
        if (scriptsFolder() != m_scriptsPanel->folder())
            handle(&TForm1::RefreshDemoList);
    });
    showStatus();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    handle(&TForm1::FormResize);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    handle(&TForm1::FormShow);
    // The start-up request runs once, right after the window is first shown:
    // not when it first becomes active, which never happens where nothing
    // activates windows (an X server without a window manager). Closing a
    // dialog or a message box later brings nothing up.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The sheet opened at start comes into the recent list at once and
        // is written to the settings file once the window has painted: a
        // crash before then loses only that entry.
        m_recentMenu->holdWrites();
        new AfterFirstPaint(this, [this] { m_recentMenu->letGoWrites(); });
        QTimer::singleShot(0, this, [this] { handle(&TForm1::FormActivate); });
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Whatever goes wrong while asking keeps the window and the document.
    bool canClose = false;
    handle(&TForm1::FormCloseQuery, canClose);
    event->setAccepted(canClose);
    if (canClose)
        handle(&TForm1::storeSettings);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedSheet(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = droppedSheet(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The drop ends first, so that the program the sheet came from is not
    // kept waiting while the question is open.
    QTimer::singleShot(0, this, [this, sheet = *path] { handle(&TForm1::FormDragDrop, sheet); });
}

void TForm1::reportError(const QString& text)
{
    m_dialogs->message(this, text);
}

void TForm1::showUndoState()
{
    if (waitForBatch())
        return;
    const QUndoStack& stack = m_session.history().stack();
    // Whole patterns, so that a language can place the step's name (and its
    // punctuation) where it reads best.
    const QString undoStep = stack.undoText(), redoStep = stack.redoText();
    Undo1->setEnabled(stack.canUndo());
    Undo1->setText(undoStep.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undoStep));
    Redo1->setEnabled(stack.canRedo());
    Redo1->setText(redoStep.isEmpty() ? tr("R&edo") : tr("R&edo %1").arg(redoStep));
}

bool TForm1::waitForBatch()
{
    if (!m_session.inBatch())
        return false;
    m_statesWaitForBatch = true;
    return true;
}

void TForm1::showStatus()
{
    if (waitForBatch())
        return;
    const huevane::SheetDocument& document = m_session.document();
    // A write of the entry comes with up to three signals, and a drag's
    // report with three writes: the texts are made when what they show
    // changed.
    const huevane::StatusFacts facts =
        huevane::statusFacts(document, m_palette.selectedIndex(), m_session.oldPortraitLayout(),
                             m_session.history().stack());
    if (facts == m_shownStatus)
        return;
    m_shownStatus = facts;
    m_status->showTexts(huevane::entryText(document, m_palette.selectedIndex()),
                        huevane::sheetText(document, m_session.oldPortraitLayout()),
                        huevane::unsavedText(document, m_session.history().stack()));
}

void TForm1::showFileState()
{
    QString caption = QString::fromLatin1(kCaption);
    if (m_session.isOpen()) {
        // A name's odd bytes and control characters shown as messages show them.
        const QString name = QFileInfo(huevane::toQString(m_session.document().path())).fileName();
        caption += QStringLiteral(" - ") + huevane::escapedText(name) +
                   (m_session.isModified() ? QStringLiteral("*") : QString());
    }
    setWindowTitle(caption);
}
