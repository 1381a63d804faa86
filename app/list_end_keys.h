// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QAbstractItemView;

// Home and End (with or without Ctrl) in a list go to its first and its last
// row that can be chosen, skipping rows that can be neither selected nor
// chosen (the line that ends a cut-short list): the row becomes the current
// and the selected one, as the arrow keys make it.
class ListEndKeys : public QObject
{
    Q_OBJECT
public:
    explicit ListEndKeys(QAbstractItemView* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_list;
};
