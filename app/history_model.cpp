// SPDX-License-Identifier: MIT
#include "app/history_model.h"

#include <QItemSelectionModel>
#include <QUndoStack>
#include <algorithm>

// Keeps a list of rows in step with an undo stack, both ways. A change of the stack goes through
// stackChanged(), which tells the changed names, then the saved mark, then moves the selection; a
// row chosen in the view goes through chooseRow() to the stack, whose signal comes back to
// stackChanged(). Row 0 is the state before the first step and row n the state after step n, so
// three steps make four rows.
HistoryModel::HistoryModel(QUndoStack& stack, QObject* parent)
    : QAbstractListModel(parent), m_stack(stack), m_selection(new QItemSelectionModel(this, this))
{
    connect(&m_stack, &QUndoStack::indexChanged, this, &HistoryModel::stackChanged);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &HistoryModel::stackChanged);
    connect(m_selection, &QItemSelectionModel::currentChanged, this, &HistoryModel::chooseRow);
    stackChanged();
}

void HistoryModel::setBaseLabel(const QString& label)
{
    m_baseLabel = label;
    Q_EMIT dataChanged(index(0), index(0), {Qt::DisplayRole});
}

void HistoryModel::setSaveIcon(const QIcon& icon)
{
    m_saveIcon = icon;
    if (m_savedRow >= 0)
        Q_EMIT dataChanged(index(m_savedRow), index(m_savedRow), {Qt::DecorationRole});
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size()) + 1;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || index.column() != 0 || row < 0 || row > m_names.size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (row == 0)
            return m_baseLabel;
        // The stack's own names while it holds the rows told.
        return m_names.size() == m_stack.count() ? m_stack.text(row - 1) : m_names.at(row - 1);
    }
    if (role == Qt::DecorationRole && row == m_stack.cleanIndex() && !m_saveIcon.isNull())
        return m_saveIcon;
    return QVariant();
}

// The names the rows share with the stack first, then the rows it has more
// or fewer at the end.
void HistoryModel::tellNames()
{
    const int count = m_stack.count();
    const int shared = std::min(count, int(m_names.size()));
    int first = -1;
    int last = -1;
    for (int i = 0; i < shared; ++i) {
        QString name = m_stack.text(i);
        if (name == m_names.at(i))
            continue;
        m_names[i] = std::move(name);
        first = first < 0 ? i : first;
        last = i;
    }
    // Rows lie one past names: if names 1 and 3 changed, rows 2 to 4 are told in one signal.
    if (first >= 0)
        Q_EMIT dataChanged(index(first + 1), index(last + 1), {Qt::DisplayRole});
    if (count < m_names.size()) {
        // With 5 names and a count of 2, rows 3 to 5 go, leaving row 0 and two steps.
        beginRemoveRows(QModelIndex(), count + 1, int(m_names.size()));
        m_names.resize(count);
        endRemoveRows();
    } else if (count > m_names.size()) {
        beginInsertRows(QModelIndex(), int(m_names.size()) + 1, count);
        for (int i = int(m_names.size()); i < count; ++i)
            m_names.append(m_stack.text(i));
        endInsertRows();
    }
}

void HistoryModel::stackChanged()
{
    tellNames();
    const int saved = m_stack.cleanIndex();
    if (saved != m_savedRow) {
        for (int row : {m_savedRow, saved}) {
            // The old row may have just been removed and either may be -1, so both are checked
            // against the new row count.
            if (row >= 0 && row < rowCount())
                Q_EMIT dataChanged(index(row), index(row), {Qt::DecorationRole});
        }
        m_savedRow = saved;
    }
    // The rows must be right by now; chooseRow() hears this too but finds the stack already there
    // and does nothing.
    m_selection->setCurrentIndex(index(m_stack.index()), QItemSelectionModel::ClearAndSelect);
    Q_EMIT stepsChanged();
}

void HistoryModel::chooseRow(const QModelIndex& current)
{
    // Choosing row 2 undoes or redoes until two steps are applied.
    if (current.isValid() && current.column() == 0 && current.row() != m_stack.index())
        m_stack.setIndex(current.row());
}
