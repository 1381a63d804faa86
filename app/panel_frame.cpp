// SPDX-License-Identifier: MIT
#include "app/panel_frame.h"

#include <QLabel>

namespace {

// Builds the frame shared by the floating panels: the constructor places and colours the panel,
// then has the helper add a title label as its child, so Qt deletes the label with the panel. The
// given top left corner is also stored, and stays the start-up place wherever the panel is moved
// later.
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

} // namespace

PanelFrame::PanelFrame(QWidget* parent, const char* name, QRect geometry, const char* titleName,
                       const QString& text, int titleWidth)
    : QFrame(parent), m_startPlace(geometry.topLeft())
{
    setObjectName(QString::fromLatin1(name));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A child widget otherwise leaves its background unpainted, and the Window colour set below
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setGeometry(geometry);
    m_title = makeTitle(this, titleName, text, titleWidth);
}
