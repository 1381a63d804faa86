// SPDX-License-Identifier: MIT
#include "app/zoom_panel.h"

#include "app/image_view.h"
#include "app/pointer_relay.h"
#include "app/zoom_controls.h"
#include "editor/zoom_view.h"

#include <QLabel>

using huevane::ZoomView;

// Only a reference to zoom is kept, so the view must outlive the panel.
ZoomPanel::ZoomPanel(QWidget* parent, const ZoomView& zoom)
    : PanelFrame(parent, "Panel9", QRect(682, 295, 389, 296), "Label11", tr("Zoom"), 384),
      m_zoom(zoom)
{
    hide();
    // The magnified picture is drawn when it is painted, so that the changes
    // between two paints draw it once.
    m_image = new ImageView(this);
    m_image->setFocusPolicy(Qt::TabFocus);
    m_image->setObjectName(QStringLiteral("Image9"));
    m_image->setAccessibleName(tr("Zoom picture"));
    m_image->setGeometry(2, 19, ZoomView::kWidth, ZoomView::kHeight);
    m_image->setPicture(nullptr, [this]() -> const QImage& { return m_zoom.picture(); });
    m_image->setCursor(Qt::CrossCursor);
    m_image->setToolTip(tr(
        "Press on a pixel to select its colour; Ctrl+wheel or + and - change the magnification"));
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("Label12"));
    m_line->setAccessibleName(tr("Zoom position"));
    // The picture ends at 19 + kHeight, so the line starts two pixels below it.
    m_line->setGeometry(2, 21 + ZoomView::kHeight, ZoomView::kWidth, 16);

    auto* pointer = new PointerRelay(m_image);
    // These signals are passed straight on as the panel's own; the panel itself never changes the
    // view, which it holds as const.
    connect(pointer, &PointerRelay::down, this, &ZoomPanel::pressed);
    connect(pointer, &PointerRelay::move, this, &ZoomPanel::moved);
    // Watches the whole panel, so the wheel also counts over the line and the frame.
    connect(new ZoomControls(this), &ZoomControls::zoom, this, &ZoomPanel::zoomed);
}

void ZoomPanel::showZoom()
{
    // What changes while the panel is hidden does not reach the line, so this must be called again
    // once it is shown.
    if (isHidden())
        return;
    // Only asks for a paint; several calls before the next one merge.
    m_image->update();
    if (m_line->text() != m_zoom.line())
        m_line->setText(m_zoom.line());
}
