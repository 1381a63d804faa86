// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QStatusBar>

class StatusPart;

// The status bar under the panels (StatusBar1): the selected entry
// (StatusLabel1), the sheet's size and layout (StatusLabel2) and how many
// steps are not saved (StatusLabel3), in the window's font.
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    void showTexts(const QString& entry, const QString& sheet, const QString& unsaved);

protected:
    bool event(QEvent* event) override;

private:
    int partsHeight() const;
    QList<QRect> partPlaces() const;

    StatusPart* m_entry;
    StatusPart* m_sheet;
    StatusPart* m_unsaved;
    // Where the parts were, and the height they asked for, at the last
    // repaint of the whole bar.
    QList<QRect> m_places;
    int m_height = -1;
};
