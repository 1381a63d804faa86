// SPDX-License-Identifier: MIT
#pragma once

#include <QUndoView>

class HistoryModel;
class QUndoStack;

// The History panel's list of steps (ListBox3), its rows those of a
// HistoryModel of the stack, which tells the list only the rows that changed.
// Qt's list tells a screen reader that its current row has the focus whenever
// the row changes, also while the list has no focus or its panel is hidden:
// every edit made elsewhere, a key on the grid included, moved the screen
// reader to the History list. This list tells it only while it has the focus.
class HistoryList : public QUndoView
{
    Q_OBJECT
public:
    HistoryList(QUndoStack& steps, QWidget* parent);

    // The name of the row before the first step, and the icon of the saved
    // state's row.
    void setBaseLabel(const QString& label);
    void setSaveIcon(const QIcon& icon);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* event) override;

private:
    // After every change of the steps the current row is scrolled into
    // view, as a list whose rows were all read again does; while hidden, once
    // it is shown.
    void stepsChanged();

    HistoryModel* m_steps;
    bool m_scrollWhenShown = false;
};
