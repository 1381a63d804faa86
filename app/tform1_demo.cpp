#include "app/tform1.h"

#include "app/demo_panel_layout.h"
#include "app/dialogs.h"
#include "app/image_view.h"
#include "editor/picture_image.h"
#include "model/demo/demo_export.h"
#include "model/demo/script_catalogue.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// The script list's rows are 13 pixels high.
class ScriptItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

// Each list item keeps the file it was found as.
constexpr int kScriptFileRole = Qt::UserRole;

} // namespace

void TForm1::wireDemo()
{
    ListBox2->setItemDelegate(new ScriptItemDelegate(ListBox2));
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every change of the selection, by pointer or keyboard, runs the script.
    on(ListBox2, &QListWidget::itemSelectionChanged, &TForm1::ListBox2DblClick);
    on(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    on(Button7, &QPushButton::clicked, &TForm1::Image5DblClick);
    on(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    on(Livedemo1, &QAction::triggered, &TForm1::Livedemo1Click);
    on(&m_demo, &huevane::DemoRunner::composeDue, &TForm1::composeLiveDemo);
    connect(&m_demo, &huevane::DemoRunner::liveChanged, Livedemo1, &QAction::setChecked);
    Image7->setPicture(&m_demoPicture);
}

void TForm1::RefreshDemoList()
{
    const huevane::ScriptSearch search = huevane::searchDemoScripts(m_StartDir);
    ListBox2->clear();
    for (const huevane::ScriptEntry& entry : search.entries) {
        auto* item = new QListWidgetItem(entry.name, ListBox2);
        item->setData(kScriptFileRole, entry.filePath);
    }
    // A cut list ends in a line that says so, which can be neither selected nor run.
    if (search.cut())
        (new QListWidgetItem(search.cutNotice(), ListBox2))->setFlags(Qt::NoItemFlags);
}

void TForm1::Button5Click()
{
    RefreshDemoList();
}

void TForm1::ListBox2DblClick()
{
    const QList<QListWidgetItem*> selected = ListBox2->selectedItems();
    if (selected.isEmpty())
        return;
    DemoSpriteDraw(selected.constFirst()->data(kScriptFileRole).toString());
}

void TForm1::DemoSpriteDraw(const QString& path)
{
    showDemo(m_demo.runScript(path));
}

void TForm1::Button6Click()
{
    showDemo(m_demo.refresh());
}

void TForm1::Livedemo1Click()
{
    // Qt has already flipped the check mark of the checkable item.
    m_demo.setLive(Livedemo1->isChecked());
}

void TForm1::composeLiveDemo()
{
    showDemo(m_demo.composeLive());
}

void TForm1::showDemo(huevane::DemoResult result)
{
    // Only a finished run changes the Demo panel. The image shows the
    // picture's pixels, which moving the picture keeps where they are.
    const huevane::DemoLayout& layout = result.layout;
    m_demoPicture = huevane::pictureImage(result.picture);
    m_composedPicture = std::move(result.picture);
    m_demoComposed = true;
    Image7->resize(layout.width, layout.height);
    if (layout.laidOut)
        m_demoPanelPicture = QSize(layout.width, layout.height);
    fitDemoPanel();
    Button6->setEnabled(m_demo.hasScript());
    Image7->update();
}

void TForm1::fitDemoPanel()
{
    // The room reaches from the panel's top-left corner to the background
    // panel's bottom-right one.
    const QSize room = Panel4->size() - QSize(Panel7->x(), Panel7->y());
    const int scrollBar =
        ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
    const DemoPanelLayout panel = demoPanelLayout(m_demoPanelPicture, room, scrollBar);
    // The title first: the dragger keeps the title inside the background
    // panel at every step, and a title cut to the room needs no move.
    Label9->resize(panel.titleWidth, Label9->height());
    Panel7->resize(panel.panel);
    Button6->resize(panel.buttonWidth, Button6->height());
    Button7->setGeometry(panel.saveButtonLeft, Button7->y(), panel.buttonWidth, Button7->height());
    ScrollBox1->resize(panel.view);
}

void TForm1::Image5DblClick()
{
    if (!m_demoComposed) {
        throw huevane::HuevaneError(QStringLiteral(
            "There is no demo picture yet: choose a script in the Scripts panel first."));
    }
    huevane::requirePixels(m_composedPicture);
    const std::optional<QString> path = m_dialogs->saveFile(
        this, QDir::currentPath(), {QStringLiteral("BMP file (*.bmp)")}, QStringLiteral("bmp"));
    if (!path)
        return;
    huevane::writePictureFile(*path, m_composedPicture, huevane::PictureFormat::Bmp);
}
