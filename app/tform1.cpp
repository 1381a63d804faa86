#include "app/tform1.h"

#include "app/about.h"
#include "app/dialogs.h"
#include "app/image_view.h"
#include "app/screen_fit.h"
#include "app/track_bar_widget.h"
#include "app/value_label.h"
#include "app/window_font.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>

namespace {

// Palette colours of the design, as Qt roles.
QColor buttonFace(const QWidget* w)
{
    return w->palette().color(QPalette::Button);
}

QFrame* makePanel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, buttonFace(panel));
    panel->setPalette(pal);
    panel->setGeometry(left, top, width, height);
    return panel;
}

QLabel* makeTitle(QFrame* panel, const char* name, const QString& text, int width)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    label->setPalette(pal);
    label->setGeometry(2, 2, width, 16);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

ImageView* makeImage(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* image = new ImageView(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(left, top, width, height);
    return image;
}

QAction* makeItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    buildMenu();
    buildWindow();
    wireShell();
    wirePalette();
    wireDemo();
    wireHistory();
    wireZoom();
    wirePaletteFiles();
    giveToolTips();
    FormCreate();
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
    setCentralWidget(Panel4);

    // Created bottom to top: the stacking order of the panels at start-up.
    Panel2 = makePanel(Panel4, "Panel2", 264, 2, 198, 503);
    Panel1 = makePanel(Panel4, "Panel1", 2, 2, 261, 510);
    Panel6 = makePanel(Panel4, "Panel6", 464, 2, 217, 350);
    Panel7 = makePanel(Panel4, "Panel7", 682, 2, 261, 528);
    Panel7->setMinimumWidth(128);
    Panel8 = makePanel(Panel4, "Panel8", 464, 354, 217, 237);
    // Hidden at start-up; created last, so that it lies on top when shown.
    Panel9 = makePanel(Panel4, "Panel9", 682, 295, 389, 296);
    Panel9->hide();

    Label1 = makeTitle(Panel1, "Label1", QStringLiteral("Spritesheet"), 256);
    Label2 = makeTitle(Panel2, "Label2", QStringLiteral("Palette"), 193);
    Label5 = makeTitle(Panel6, "Label5", QStringLiteral("Scripts"), 213);
    Label9 = makeTitle(Panel7, "Label9", QStringLiteral("Demo"), 256);
    Label9->setMinimumWidth(124);
    Label10 = makeTitle(Panel8, "Label10", QStringLiteral("History"), 213);
    Label11 = makeTitle(Panel9, "Label11", QStringLiteral("Zoom"), 384);

    Image1 = makeImage(Panel1, "Image1", 2, 19, 256, 488);
    buildPalettePanel();
    buildScriptsAndDemoPanels();
    buildHistoryPanel();
    buildZoomPanel();

    // Initial position and size: the client area below the menu bar is Panel4's
    // 1073 × 593. Where that does not fit the screen, the window moves, and
    // only then shrinks, as it appears.
    move(227, 131);
    resize(1073, 593 + menuBar()->sizeHint().height());
    layout()->activate();
    new ScreenFit(this);
}

void TForm1::buildPalettePanel()
{
    Image2 = makeImage(Panel2, "Image2", 2, 18, 193, 193);
    Image2->setCursor(Qt::PointingHandCursor);
    Button1 = makeButton(Panel2, "Button1", QStringLiteral("Color Edit"), 2, 212, 71, 21);
    Button2 = makeButton(Panel2, "Button2", QStringLiteral("Copy Single"), 2, 233, 71, 21);
    Button4 = makeButton(Panel2, "Button4", QStringLiteral("Copy Row"), 2, 254, 71, 21);
    Button10 = makeButton(Panel2, "Button10", QStringLiteral("Null palette"), 2, 280, 71, 21);
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);

    const int labelTops[3] = {215, 235, 255};
    const int sliderTops[3] = {212, 232, 252};
    const char* labelNames[3] = {"Label6", "Label7", "Label8"};
    const char* sliderNames[3] = {"TrackBar1", "TrackBar2", "TrackBar3"};
    ValueLabel** labels[3] = {&Label6, &Label7, &Label8};
    TrackBarWidget** sliders[3] = {&TrackBar1, &TrackBar2, &TrackBar3};
    for (int i = 0; i < 3; ++i) {
        auto* label =
            new ValueLabel(94, labelTops[i], 13, huevane::PaletteEditor::kMaxPosition, Panel2);
        label->setObjectName(QString::fromLatin1(labelNames[i]));
        *labels[i] = label;
        auto* slider = new TrackBarWidget(Panel2);
        slider->setObjectName(QString::fromLatin1(sliderNames[i]));
        slider->setGeometry(96, sliderTops[i], 100, 20);
        slider->setAutoFillBackground(true);
        *sliders[i] = slider;
    }
    Image4 = makeImage(Panel2, "Image4", 162, 274, 32, 32);
    Image3 = makeImage(Panel2, "Image3", 2, 308, 192, 192);
    Image3->setCursor(Qt::CrossCursor);
}

void TForm1::buildScriptsAndDemoPanels()
{
    ListBox2 = new QListWidget(Panel6);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(2, 18, 213, 311);
    ListBox2->setUniformItemSizes(true);
    Button5 = makeButton(Panel6, "Button5", QStringLiteral("Refresh list"), 2, 330, 213, 17);

    Button6 = makeButton(Panel7, "Button6", QStringLiteral("Refresh"), 2, 19, 127, 17);
    Button6->setEnabled(false);
    Button7 = makeButton(Panel7, "Button7", QStringLiteral("Save"), 131, 19, 127, 17);
    ScrollBox1 = new QScrollArea(Panel7);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setGeometry(2, 37, 256, 488);
    Image7 = makeImage(ScrollBox1, "Image7", 0, 0, 256, 488);
    ScrollBox1->setWidget(Image7);
}

void TForm1::buildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = makeItem(File1, "Open1", QStringLiteral("Open"));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save = makeItem(File1, "Save", QStringLiteral("Save"));
    Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = makeItem(File1, "SaveAs1", QStringLiteral("Save As..."));
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Importpalette1 = makeItem(File1, "Importpalette1", QStringLiteral("Import palette..."));
    Exportpalette1 = makeItem(File1, "Exportpalette1", QStringLiteral("Export palette..."));
    Exit1 = makeItem(File1, "Exit1", QStringLiteral("Exit"));

    Edit1 = MainMenu1->addMenu(QStringLiteral("Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Converttonewtarsel1 =
        makeItem(Edit1, "Converttonewtarsel1", QStringLiteral("Convert to new tarsel"));
    Reverttooldtarsel1 =
        makeItem(Edit1, "Reverttooldtarsel1", QStringLiteral("Revert to old tarsel"));
    Edit1->addSeparator();
    Undo1 = makeItem(Edit1, "Undo1", QStringLiteral("Undo"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = makeItem(Edit1, "Redo1", QStringLiteral("Redo"));
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    Settings1 = MainMenu1->addMenu(QStringLiteral("Settings"));
    Settings1->setObjectName(QStringLiteral("Settings1"));
    Oldtarselportraitmode1 =
        makeItem(Settings1, "Oldtarselportraitmode1", QStringLiteral("Old tarsel portrait mode"));
    Oldtarselportraitmode1->setCheckable(true);
    Livedemo1 = makeItem(Settings1, "Livedemo1", QStringLiteral("Live demo"));
    Livedemo1->setCheckable(true);

    Windows1 = MainMenu1->addMenu(QStringLiteral("Windows"));
    Windows1->setObjectName(QStringLiteral("Windows1"));
    Spritesheet1 = makeItem(Windows1, "Spritesheet1", QStringLiteral("Spritesheet"));
    Palette9 = makeItem(Windows1, "Palette9", QStringLiteral("Palette"));
    History1 = makeItem(Windows1, "History1", QStringLiteral("History"));
    Zoom1 = makeItem(Windows1, "Zoom1", QStringLiteral("Zoom"));
    Scripts1 = makeItem(Windows1, "Scripts1", QStringLiteral("Scripts"));
    for (QAction* item : {Spritesheet1, Palette9, History1, Zoom1, Scripts1})
        item->setCheckable(true);

    About1 = MainMenu1->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));
}

void TForm1::wireShell()
{
    on(Open1, &QAction::triggered, &TForm1::Open1Click);
    on(Save, &QAction::triggered, &TForm1::SaveClick);
    on(SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
    on(Exit1, &QAction::triggered, &TForm1::Exit1Click);
    on(Converttonewtarsel1, &QAction::triggered, &TForm1::Converttonewtarsel1Click);
    on(Reverttooldtarsel1, &QAction::triggered, &TForm1::Reverttooldtarsel1Click);
    on(Spritesheet1, &QAction::triggered, &TForm1::Spritesheet1Click);
    on(Palette9, &QAction::triggered, &TForm1::Palette9Click);
    on(Scripts1, &QAction::triggered, &TForm1::Scripts1Click);
    on(About1, &QAction::triggered, &TForm1::About1Click);

    m_panelDragger.attach(Label1, Panel1);
    m_panelDragger.attach(Label2, Panel2);
    m_panelDragger.attach(Label5, Panel6);
    // The Demo panel takes the room it finds where it is dropped, and when the
    // background panel changes size.
    m_panelDragger.attach(Label9, Panel7, [this] { fitDemoPanel(); });

    Image1->setPicture(&m_session.view().sheetPicture(),
                       [this]() -> const QImage& { return m_session.view().sheetDisplay(); });
    connect(&m_session, &huevane::SheetSession::picturesChanged, this, &TForm1::showPictures);
    connect(&m_session, &huevane::SheetSession::opened, this, &TForm1::showSheetSize);
}

void TForm1::FormCreate()
{
    Spritesheet1->setChecked(!Panel1->isHidden());
    Palette9->setChecked(!Panel2->isHidden());
    Scripts1->setChecked(!Panel6->isHidden());
    History1->setChecked(!Panel8->isHidden());
    Zoom1->setChecked(!Panel9->isHidden());
    const QColor sliderColors[3] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
    TrackBarWidget* sliders[3] = {TrackBar1, TrackBar2, TrackBar3};
    for (int i = 0; i < 3; ++i) {
        QPalette pal = sliders[i]->palette();
        pal.setColor(QPalette::Window, sliderColors[i]);
        sliders[i]->setPalette(pal);
    }
    m_StartDir = QDir::currentPath();
    RefreshDemoList();
}

void TForm1::FormResize()
{
    if (Panel4 != nullptr && centralWidget() == Panel4)
        Panel4->resize(Panel4->parentWidget()->size().width(), height() - MainMenu1->height());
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
        QTimer::singleShot(0, this, [this] { handle(&TForm1::FormActivate); });
    }
}

void TForm1::FormShow()
{
    m_session.refresh();
}

void TForm1::FormActivate()
{
    // A sheet named on the command line is opened instead of asking; when it
    // is refused, its message comes first and then the question.
    if (!m_startupSheet.isEmpty())
        handle(&TForm1::openSheet, m_startupSheet);
    if (!m_session.isOpen())
        OpenRequest(true);
}

void TForm1::Spritesheet1Click()
{
    togglePanel(Spritesheet1, Panel1);
}

void TForm1::Palette9Click()
{
    togglePanel(Palette9, Panel2);
}

void TForm1::togglePanel(QAction* item, QWidget* panel)
{
    const bool visible = !panel->isHidden();
    item->setChecked(!visible);
    panel->setVisible(!visible);
}

void TForm1::Scripts1Click()
{
    // "Scripts" has no action: the check mark that Qt flipped goes back.
    Scripts1->setChecked(!Scripts1->isChecked());
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::About1Click()
{
    m_dialogs->about(this, QStringLiteral("About"), aboutText());
}

void TForm1::Open1Click()
{
    OpenRequest(false);
}

void TForm1::OpenRequest(bool startup)
{
    if (!mayDropDocument())
        return;
    // Only BMP files can be sheets; "All files" for a sheet named otherwise.
    const QStringList filters = {QStringLiteral("Sprite sheets (*.bmp)"),
                                 QStringLiteral("All files (*)")};
    const std::optional<QString> chosen = m_dialogs->openFile(this, QDir::currentPath(), filters);
    if (chosen)
        openSheet(*chosen);
    else if (startup)
        close();
}

void TForm1::openSheet(const QString& path)
{
    m_session.openSheet(path);
}

void TForm1::SaveClick()
{
    m_session.save();
}

void TForm1::Converttonewtarsel1Click()
{
    m_session.convertToNewLayout();
}

void TForm1::Reverttooldtarsel1Click()
{
    m_session.revertToOldLayout();
}

void TForm1::reportError(const QString& text)
{
    m_dialogs->message(this, text);
}

void TForm1::showPictures()
{
    Image1->update();
    Image2->update(m_session.view().gridChange());
}

void TForm1::showSheetSize()
{
    const QImage& picture = m_session.view().sheetPicture();
    Image1->resize(picture.width(), picture.height());
    Panel1->resize(Image1->width() + 5, Image1->height() + 22);
    Label1->resize(Image1->width(), Label1->height());
}
