// SPDX-License-Identifier: MIT
#include "app/history_panel.h"

#include "app/history_list.h"
#include "app/history_row_delegate.h"
#include "app/list_end_keys.h"

#include <QStyle>

// Builds the panel once around a list that shows the caller's undo stack, and leaves it hidden.
// After that the panel only hands the base row's name on to the list.
HistoryPanel::HistoryPanel(QWidget* parent, QUndoStack& steps)
    : PanelFrame(parent, "Panel8", QRect(464, 354, 217, 237), "Label10", tr("History"), 213)
{
    m_steps = new HistoryList(steps, this);
    m_steps->setObjectName(QStringLiteral("ListBox3"));
    m_steps->setAccessibleName(tr("History"));
    m_steps->setGeometry(2, 18, 213, 217);
    m_steps->setUniformItemSizes(true);
    m_steps->setIconSize(QSize(13, 13));
    m_steps->setSaveIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // A view does not own its delegate, so the list is made its parent and deletes it.
    m_steps->setItemDelegate(new HistoryRowDelegate(m_steps));
    new ListEndKeys(m_steps);
    hide();
}

void HistoryPanel::showBaseLabel(const QString& label)
{
    m_steps->setBaseLabel(label);
}
