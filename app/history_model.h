// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

class QItemSelectionModel;
class QUndoStack;

// The rows of the History list: the base row, then one row a step of the
// stack; the stack's index is the current row and the saved state's row
// carries the save icon. Qt's own undo model resets itself whenever the
// stack's index changes; this one tells its views only what changed (rows
// inserted or removed at the end, names changed, the icon moved), so that a
// drag that makes a step and takes it back at every report costs the hidden
// list one row. Its rows are the stack's as soon as the stack has told its
// change.
class HistoryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    HistoryModel(QUndoStack& stack, QObject* parent);

    // The current row is the stack's index; choosing another moves the
    // stack there.
    QItemSelectionModel* selectionModel() const { return m_selection; }
    // The name of the row before the first step.
    void setBaseLabel(const QString& label);
    void setSaveIcon(const QIcon& icon);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    // The rows were brought up to the stack's change.
    void stepsChanged();

private:
    void stackChanged();
    void tellNames();
    void chooseRow(const QModelIndex& current);

    QUndoStack& m_stack;
    QItemSelectionModel* m_selection;
    QString m_baseLabel;
    QIcon m_saveIcon;
    // The step names the views were last told, row 1 on.
    QStringList m_names;
    // The row the views last saw the save icon on, -1 for none.
    int m_savedRow = -1;
};
