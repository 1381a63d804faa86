// SPDX-License-Identifier: MIT
#include "app/list_end_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>

// Filters the key presses of one list view and moves its current row itself for Home and End;
// other events go on to the view. The filter is the list's child and is deleted with it.
ListEndKeys::ListEndKeys(QAbstractItemView* list) : QObject(list), m_list(list)
{
    list->installEventFilter(this);
}

bool ListEndKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return false;
    const auto* e = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out too, so Home on the number pad counts. Shift+Home or Alt+End
    // stays with the view.
    const Qt::KeyboardModifiers others =
        e->modifiers() & ~Qt::ControlModifier & ~Qt::KeypadModifier;
    if ((e->key() != Qt::Key_Home && e->key() != Qt::Key_End) || others != Qt::NoModifier)
        return false;
    const QAbstractItemModel* model = m_list->model();
    const int rows = model == nullptr ? 0 : model->rowCount(m_list->rootIndex());
    const bool fromEnd = e->key() == Qt::Key_End;
    for (int i = 0; i < rows; ++i) {
        // End walks backwards: of 5 rows, i = 0 asks for row 4 and i = 1 for row 3.
        const QModelIndex row = model->index(fromEnd ? rows - 1 - i : i, 0, m_list->rootIndex());
        const Qt::ItemFlags flags = model->flags(row);
        if (flags.testFlag(Qt::ItemIsEnabled) && flags.testFlag(Qt::ItemIsSelectable)) {
            m_list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
            m_list->scrollTo(row);
            break;
        }
    }
    // The key is taken even if the list is empty or no row can be chosen.
    return true;
}
