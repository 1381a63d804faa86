// SPDX-License-Identifier: MIT
#include "app/history_row_delegate.h"

void HistoryRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The room of the view's icon size, which the view has put in the option.
    option->features |= QStyleOptionViewItem::HasDecoration;
}
