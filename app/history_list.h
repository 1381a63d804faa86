// SPDX-License-Identifier: MIT
#pragma once

#include <QUndoView>

// The History panel's list of steps (ListBox3). Qt's list tells a screen
// reader that its current row has the focus whenever the row changes, also
// while the list has no focus or its panel is hidden: every edit made
// elsewhere, a key on the grid included, moved the screen reader to the
// History list. This list tells it only while it has the focus.
class HistoryList : public QUndoView
{
    Q_OBJECT
public:
    using QUndoView::QUndoView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
