// SPDX-License-Identifier: MIT
#pragma once

#include "app/panel_frame.h"

class HistoryList;
class QUndoStack;

// The History panel (Panel8), hidden at start-up: the steps of the editing
// history (ListBox3), the saved state's row marked with the save icon; every
// row is as high and as far in as the others, icon or not.
class HistoryPanel : public PanelFrame
{
    Q_OBJECT
public:
    HistoryPanel(QWidget* parent, QUndoStack& steps);

    // The name of the row before the first step.
    void showBaseLabel(const QString& label);

private:
    HistoryList* m_steps;
};
