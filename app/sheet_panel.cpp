// SPDX-License-Identifier: MIT
#include "app/sheet_panel.h"

#include "app/image_view.h"
#include "app/panel_parts.h"
#include "app/pointer_relay.h"
#include "editor/sheet_view.h"

#include <QLabel>

// Shows the sheet held by the sheet view and passes on pointer presses and moves over it. The view
// is kept by reference and must outlive the panel. After a change of pixels showPictures()
// repaints just the box concerned; after a change of size showSheetSize() refits the widgets.
SheetPanel::SheetPanel(QWidget* parent, const huevane::SheetView& view)
    : PanelFrame(parent, "Panel1", QRect(2, 2, 261, 510), "Label1", tr("Spritesheet"), 256),
      m_view(view)
{
    m_image = makeImage(this, "Image1", QRect(2, 19, 256, 488));
    m_image->setAccessibleName(tr("Sprite sheet"));
    m_image->setPicture(&m_view.sheetPicture(),
                        [this]() -> const QImage& { return m_view.sheetDisplay(); });
    m_image->setToolTip(tr("Alt+press on a pixel to select the colour that paints it"));

    auto* pointer = new PointerRelay(m_image);
    connect(pointer, &PointerRelay::down, this, &SheetPanel::pressed);
    connect(pointer, &PointerRelay::move, this, &SheetPanel::moved);
}

void SheetPanel::showPictures()
{
    // Only where the sheet's pixels change: a colour's write repaints the
    // box around the pixels of its entry.
    const QRect change = m_view.sheetDisplayChange();
    // The box is passed on unscaled, as the image widget is given the picture's own size.
    if (!change.isEmpty())
        m_image->update(change);
}

void SheetPanel::showSheetSize()
{
    const QImage& picture = m_view.sheetPicture();
    // The image comes first because the panel and title take their sizes from it: 256 by 488 gives
    // a panel of 261 by 510, as in the constructor.
    m_image->resize(picture.width(), picture.height());
    resize(m_image->width() + 5, m_image->height() + 22);
    title()->resize(m_image->width(), title()->height());
}
