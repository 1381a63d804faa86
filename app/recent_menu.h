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
// which is written at each change, so a crash does not lose it; while writes
// are held (the window's start, up to its first paint) the change waits in
// the settings and is written when they are let go.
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
    // Changes from now on are written only at letGoWrites.
    void holdWrites() { m_held = true; }
    // Writes what changed while held, and each change from now on at once.
    void letGoWrites();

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
    bool m_held = false;
    bool m_unwritten = false;
};
