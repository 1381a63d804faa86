// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

class QLabel;

// The status bar under the panels (StatusBar1): the selected entry
// (StatusLabel1), the sheet's size and layout (StatusLabel2) and how many
// steps are not saved (StatusLabel3), in the window's font.
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    void showTexts(const QString& entry, const QString& sheet, const QString& unsaved);

private:
    QLabel* m_entry;
    QLabel* m_sheet;
    QLabel* m_unsaved;
};
