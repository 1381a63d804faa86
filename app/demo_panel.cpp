// SPDX-License-Identifier: MIT
#include "app/demo_panel.h"

#include "app/demo_panel_layout.h"
#include "app/image_view.h"
#include "app/overflow_wheel.h"
#include "app/panel_parts.h"
#include "editor/picture_image.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

DemoPanel::DemoPanel(QWidget* parent)
    : PanelFrame(parent, "Panel7", QRect(682, 2, 261, 528), "Label9", tr("Demo"), 256)
{
    setMinimumWidth(128);
    title()->setMinimumWidth(124);
    m_refresh = makeButton(this, "Button6", tr("Refresh"), QRect(2, 19, 127, 17));
    m_refresh->setEnabled(false);
    m_refresh->setToolTip(
        tr("Compose the last script again, read anew, on the sheet as it is now"));
    m_save = makeButton(this, "Button7", tr("Save"), QRect(131, 19, 127, 17));
    m_save->setToolTip(tr("Write the demo picture to a PNG or BMP file"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setAccessibleName(tr("Demo"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setGeometry(2, 37, 256, 488);
    m_image = makeImage(m_scroll, "Image7", QRect(0, 0, 256, 488));
    m_image->setAccessibleName(tr("Demo picture"));
    m_scroll->setWidget(m_image);
    new OverflowWheel(m_scroll);
    m_image->setPicture(&m_shown);

    connect(m_refresh, &QPushButton::clicked, this, &DemoPanel::refreshClicked);
    connect(m_save, &QPushButton::clicked, this, &DemoPanel::saveClicked);
}

void DemoPanel::showDemo(huevane::DemoResult result, bool canRefresh)
{
    m_run = std::move(result);
    showRun(canRefresh);
}

void DemoPanel::showLiveDemo(
    const std::function<huevane::PictureRect(huevane::DemoResult&)>& compose, bool canRefresh)
{
    const huevane::PixelRgb* pixels = m_run.picture.bits();
    const huevane::DemoLayout before = m_run.layout;
    const huevane::PictureRect changed = compose(m_run);
    const huevane::DemoLayout& after = m_run.layout;
    if (!m_composed || m_run.picture.bits() != pixels || after.width != before.width ||
        after.height != before.height || after.laidOut != before.laidOut) {
        showRun(canRefresh);
        return;
    }
    // The same pixels in the same place: the image shows them already.
    m_refresh->setEnabled(canRefresh);
    m_image->update(changed.x, changed.y, changed.width, changed.height);
}

void DemoPanel::showRun(bool canRefresh)
{
    // The image shows the picture's pixels, which moving the picture keeps
    // where they are.
    const huevane::DemoLayout& layout = m_run.layout;
    m_shown = huevane::pictureImage(m_run.picture);
    m_composed = true;
    m_image->resize(layout.width, layout.height);
    if (layout.laidOut)
        m_layoutPicture = QSize(layout.width, layout.height);
    fitToRoom();
    m_refresh->setEnabled(canRefresh);
    m_image->update();
}

const huevane::Picture* DemoPanel::composedPicture() const
{
    return m_composed ? &m_run.picture : nullptr;
}

void DemoPanel::fitToRoom()
{
    // The room reaches from the panel's top-left corner to the background
    // panel's bottom-right one.
    const QSize room = parentWidget()->size() - QSize(x(), y());
    const int scrollBar =
        m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const DemoPanelLayout panel = demoPanelLayout(m_layoutPicture, room, scrollBar);
    // The title first: the dragger keeps the title inside the background
    // panel at every step, and a title cut to the room needs no move.
    title()->resize(panel.titleWidth, title()->height());
    resize(panel.panel);
    m_refresh->resize(panel.buttonWidth, m_refresh->height());
    m_save->setGeometry(panel.saveButtonLeft, m_save->y(), panel.buttonWidth, m_save->height());
    m_scroll->resize(panel.view);
}
