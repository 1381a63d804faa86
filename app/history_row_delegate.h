// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

// The rows of the History panel: one height and one indent whatever icon a
// row carries. Every row keeps the room of an icon, so the text of the row
// with the save icon stands where the others' does, and no row grows or
// shrinks when the icon moves after a save, an undo or a redo.
class HistoryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
