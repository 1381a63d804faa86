// SPDX-License-Identifier: MIT
#include "app/history_list.h"

#include "app/history_model.h"

#include <utility>

// Shows the undo steps through a HistoryModel and follows the current one, putting off the
// scrolling while the list is hidden.
HistoryList::HistoryList(QUndoStack& steps, QWidget* parent)
    : QUndoView(parent), m_steps(new HistoryModel(steps, this))
{
    setModel(m_steps);
    // Must follow setModel(), which gives the view a selection model of its own.
    setSelectionModel(m_steps->selectionModel());
    connect(m_steps, &HistoryModel::stepsChanged, this, &HistoryList::stepsChanged);
}

void HistoryList::setBaseLabel(const QString& label)
{
    m_steps->setBaseLabel(label);
}

void HistoryList::setSaveIcon(const QIcon& icon)
{
    m_steps->setSaveIcon(icon);
}

void HistoryList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QUndoView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void HistoryList::stepsChanged()
{
    if (!isVisible()) {
        m_scrollWhenShown = hasAutoScroll();
        return;
    }
    if (hasAutoScroll() && currentIndex().isValid())
        scrollTo(currentIndex());
}

void HistoryList::showEvent(QShowEvent* event)
{
    QUndoView::showEvent(event);
    // exchange() reads and clears the flag at once, so a later show without a change leaves the
    // scroll position alone.
    if (std::exchange(m_scrollWhenShown, false) && currentIndex().isValid())
        scrollTo(currentIndex());
}
