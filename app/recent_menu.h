// SPDX-License-Identifier: MIT
#pragma once

#include "editor/recent_sheets.h"

#include <QObject>
#include <QString>

class QMenu;

namespace huevane {
class SettingsFile;
}

// File › "Open Recent" (OpenRecent1): the last ten sheets opened or saved,
// newest first, each under its file name with its full path as its tooltip,
// then "Clear list" (Clearlist1). The list is kept in the settings file,
// which is written at each change, so a crash does not lose it.
class RecentMenu : public QObject
{
    Q_OBJECT
public:
    RecentMenu(QMenu* menu, huevane::SettingsFile& settings, QObject* parent = nullptr);

    QMenu* menu() const { return m_menu; }
    const QStringList& paths() const { return m_recent.paths(); }
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

Q_SIGNALS:
    // An item was chosen.
    void chosen(const QString& path);
    // "Clear list" was chosen.
    void clearChosen();

private:
    void rebuild();
    void keep();

    QMenu* m_menu;
    huevane::SettingsFile& m_settings;
    huevane::RecentSheets m_recent;
};
