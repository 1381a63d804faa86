// SPDX-License-Identifier: MIT
#include "app/history_list.h"

void HistoryList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QUndoView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}
