// SPDX-License-Identifier: MIT
#include "app/status_line.h"

#include "app/status_part.h"
#include "app/window_font.h"

#include <QEvent>
#include <algorithm>

namespace {

StatusPart* makePart(QWidget* parent, const char* name)
{
    auto* part = new StatusPart(parent);
    part->setObjectName(QString::fromLatin1(name));
    // As high empty as with a text: the bar keeps its height when the
    // texts come.
    part->setMinimumHeight(part->fontMetrics().height());
    // Room between the parts, which the bar draws without lines.
    part->setContentsMargins(4, 0, 4, 0);
    return part;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFont(windowFont());
    setSizeGripEnabled(false);
    m_entry = makePart(this, "StatusLabel1");
    m_sheet = makePart(this, "StatusLabel2");
    m_unsaved = makePart(this, "StatusLabel3");
    m_entry->setAccessibleName(tr("Selected entry"));
    m_sheet->setAccessibleName(tr("Sheet"));
    m_unsaved->setAccessibleName(tr("Unsaved changes"));
    addWidget(m_entry, 1);
    addPermanentWidget(m_sheet);
    addPermanentWidget(m_unsaved);
}

void StatusLine::showTexts(const QString& entry, const QString& sheet, const QString& unsaved)
{
    m_entry->showText(entry);
    m_sheet->showText(sheet);
    m_unsaved->showText(unsaved);
}

int StatusLine::partsHeight() const
{
    int height = fontMetrics().height();
    for (const StatusPart* part : {m_entry, m_sheet, m_unsaved}) {
        const int smallest = std::max(part->minimumHeight(), part->minimumSizeHint().height());
        height = std::max(height, std::min(smallest, part->maximumHeight()));
    }
    return height;
}

QList<QRect> StatusLine::partPlaces() const
{
    return {m_entry->geometry(), m_sheet->geometry(), m_unsaved->geometry()};
}

bool StatusLine::event(QEvent* event)
{
    // A new text asks for a layout pass, which QStatusBar ends by repainting
    // the whole bar. The bar's layout has placed the parts by now: when they
    // stayed where they were, at the height they had, each part repaints what
    // it changed and the bar needs nothing more.
    if (event->type() == QEvent::LayoutRequest) {
        const QList<QRect> places = partPlaces();
        const int height = partsHeight();
        if (places == m_places && height == m_height)
            return QWidget::event(event);
        m_places = places;
        m_height = height;
    }
    return QStatusBar::event(event);
}
